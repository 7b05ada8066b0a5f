#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

// The small modeless window "Processing..." that the long steps show while
// they work through the inputs: the input being worked on, the inputs done
// so far with their count, and (for the processing run only) Cancel, which
// the caller reads between files. Enter, Esc and the close box do nothing.
class CProcessingDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CProcessingDlg(QWidget* parent = nullptr);

    void ShowCancelButton();
    // Reports the next input: the previous one moves into the list.
    void SetCurrentFile(const QString& name);
    bool IsCancelled() const { return m_bCancel; }

    // Shows the window and paints it at once: centred over the window of
    // over when that is on screen (and kept above it), else on the screen.
    // The window is no child of it: a busy window is disabled, and with it
    // its children, while this one's Cancel must still work.
    void ShowCentred(const QWidget* over = nullptr);

    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnCancelButton() { m_bCancel = true; }

    int m_nStarted = 0;
    bool m_bCancel = false;
    QLabel* m_pCurrentFile;
    QGroupBox* m_pProcessed;
    QListWidget* m_pList;
    QPushButton* m_pCancel;
};
