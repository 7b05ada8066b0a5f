#pragma once

#include <QGroupBox>
#include <QWidget>

class QPlainTextEdit;
class QVBoxLayout;

// One page of the wizard: a borderless panel filled by a group box that
// carries the page's title. Pages are switched by the main wizard dialog;
// Enter inside a page presses the main dialog's default button, unless a
// field takes it itself; Esc inside a page does nothing (the main dialog
// sees to both).
class CWizardPage : public QWidget
{
    Q_OBJECT

public:
    CWizardPage(const QString& title, QWidget* parent);

    QGroupBox* Frame() const { return m_pFrame; }
    // The layout inside the group box that a page fills with its controls.
    QVBoxLayout* Content() const { return m_pContent; }

    // A multi-line edit as the pages use it: Enter makes a line break, lines
    // scroll sideways instead of wrapping, Tab moves on to the next control.
    static QPlainTextEdit* MakeMultiLineEdit(const QString& objectName, QWidget* parent);

    // The style of the group boxes named objectName: a thin frame on the
    // white background, the title set into its top line.
    static QString FrameStyle(const QString& objectName);

private:
    QGroupBox* m_pFrame;
    QVBoxLayout* m_pContent;
};
