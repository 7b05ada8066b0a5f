/*
 * Builds a page as a margin-free outer layout that holds one titled group box; the page fills the
 * box's inner layout. Two static helpers give pages a common multi-line edit and a group-box style
 * sheet.
 */
#include "WizardPage.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

CWizardPage::CWizardPage(const QString& title, QWidget* parent) : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    // Zero margins let the group box fill the whole page.
    outer->setContentsMargins(0, 0, 0, 0);
    m_pFrame = new QGroupBox(title, this);
    m_pFrame->setObjectName(QStringLiteral("pageFrame"));
    outer->addWidget(m_pFrame);
    m_pContent = new QVBoxLayout(m_pFrame);
}

QPlainTextEdit* CWizardPage::MakeMultiLineEdit(const QString& objectName, QWidget* parent)
{
    auto* edit = new QPlainTextEdit(parent);
    edit->setObjectName(objectName);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setTabChangesFocus(true);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return edit;
}

QString CWizardPage::FrameStyle(const QString& objectName)
{
    // arg replaces every %1 with the object name, so the sheet applies only to the group box of
    // that name and its title. margin-top leaves room for the title drawn into the top edge.
    return QStringLiteral("QGroupBox#%1 { background: white; border: 1px solid #b8b8b8; border-radius: 2px;"
                          " margin-top: 0.6em; padding-top: 0.4em; }"
                          "QGroupBox#%1::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }")
        .arg(objectName);
}
