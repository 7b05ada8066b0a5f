/*
 * Builds the headers page: a keyword field and three sections (header, middle and footer), each a
 * check box above a multi-line edit, plus a below-title box tied to the header. m_values mirrors
 * the controls. LoadValues writes a whole Values into the controls, and ReadControls copies all of
 * them back. Each section's click reads the controls and then enables or disables that section's
 * widgets, while ApplyCheckRules sets every enabled state from the boxes at once.
 */
#include "PageHeaders.h"

#include "TextCodec.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

const QString CPageHeaders::BELOW_TITLE_CAPTION = QStringLiteral("Place header below the article title ");

CPageHeaders::CPageHeaders(QWidget* parent) : CWizardPage(QStringLiteral("Headers, middles and footers"), parent)
{
    QGroupBox* frame = Frame();
    auto* keywordRow = new QHBoxLayout;
    auto* keywordLabel = new QLabel(QStringLiteral("Keyword"), frame);
    keywordLabel->setObjectName(QStringLiteral("keywordLabel"));
    m_pKeyword = new QLineEdit(frame);
    m_pKeyword->setObjectName(QStringLiteral("keywordEdit"));
    keywordRow->addWidget(keywordLabel);
    keywordRow->addWidget(m_pKeyword, 1);
    Content()->addLayout(keywordRow);

    m_pHeader = AddCheckBox(QStringLiteral("Header"), QStringLiteral("headerCheck"));
    m_pBelowTitle = AddCheckBox(BELOW_TITLE_CAPTION, QStringLiteral("headerBelowTitleCheck"));
    auto* headerRow = new QHBoxLayout;
    headerRow->addWidget(m_pHeader);
    headerRow->addSpacing(8);
    headerRow->addWidget(m_pBelowTitle);
    headerRow->addStretch(1);
    Content()->addLayout(headerRow);
    m_pHeaderEdit = MakeMultiLineEdit(QStringLiteral("headerEdit"), frame);
    // Each of the three edits has stretch 1, so they share the page's spare height equally.
    Content()->addWidget(m_pHeaderEdit, 1);

    m_pMiddle = AddCheckBox(QStringLiteral("Middle"), QStringLiteral("middleCheck"));
    Content()->addWidget(m_pMiddle);
    m_pMiddleEdit = MakeMultiLineEdit(QStringLiteral("middleEdit"), frame);
    Content()->addWidget(m_pMiddleEdit, 1);

    m_pFooter = AddCheckBox(QStringLiteral("Footer"), QStringLiteral("footerCheck"));
    Content()->addWidget(m_pFooter);
    m_pFooterEdit = MakeMultiLineEdit(QStringLiteral("footerEdit"), frame);
    Content()->addWidget(m_pFooterEdit, 1);

    connect(m_pHeader, &QCheckBox::clicked, this, &CPageHeaders::OnHeader);
    connect(m_pMiddle, &QCheckBox::clicked, this, &CPageHeaders::OnMiddle);
    connect(m_pFooter, &QCheckBox::clicked, this, &CPageHeaders::OnFooter);
    // The below-title box enables nothing, so its click only reads the controls into m_values.
    connect(m_pBelowTitle, &QCheckBox::clicked, this, &CPageHeaders::ReadControls);

    // All boxes start unchecked, so every edit and the below-title box start disabled.
    ApplyCheckRules();
}

QCheckBox* CPageHeaders::AddCheckBox(const QString& caption, const QString& objectName)
{
    auto* box = new QCheckBox(caption, Frame());
    box->setObjectName(objectName);
    return box;
}

void CPageHeaders::LoadValues(const Values& values)
{
    // m_values takes the whole struct before the controls are set from it.
    m_values = values;
    m_pKeyword->setText(TextCodec::ToDisplay(values.m_strKeyword));
    m_pHeader->setChecked(values.m_bHeader);
    m_pBelowTitle->setChecked(values.m_bHeaderBelowTitle);
    m_pHeaderEdit->setPlainText(TextCodec::ToEditText(values.m_strHeader));
    m_pMiddle->setChecked(values.m_bMiddle);
    m_pMiddleEdit->setPlainText(TextCodec::ToEditText(values.m_strMiddle));
    m_pFooter->setChecked(values.m_bFooter);
    m_pFooterEdit->setPlainText(TextCodec::ToEditText(values.m_strFooter));
    // setChecked emits no clicked signal, so the enabled states are set here rather than by the
    // click handlers.
    ApplyCheckRules();
}

void CPageHeaders::ReadControls()
{
    // Called on every check box's click, it also takes the keyword and the three texts, not only
    // the box that was clicked.
    m_values.m_strKeyword = TextCodec::FromDisplay(m_pKeyword->text());
    m_values.m_bHeader = m_pHeader->isChecked();
    m_values.m_bHeaderBelowTitle = m_pBelowTitle->isChecked();
    m_values.m_strHeader = TextCodec::FromEditText(m_pHeaderEdit->toPlainText());
    m_values.m_bMiddle = m_pMiddle->isChecked();
    m_values.m_strMiddle = TextCodec::FromEditText(m_pMiddleEdit->toPlainText());
    m_values.m_bFooter = m_pFooter->isChecked();
    m_values.m_strFooter = TextCodec::FromEditText(m_pFooterEdit->toPlainText());
}

void CPageHeaders::OnHeader()
{
    ReadControls();
    m_pHeaderEdit->setEnabled(m_values.m_bHeader);
    // The below-title box is enabled only together with the header edit.
    m_pBelowTitle->setEnabled(m_values.m_bHeader);
}

void CPageHeaders::OnMiddle()
{
    ReadControls();
    m_pMiddleEdit->setEnabled(m_values.m_bMiddle);
}

void CPageHeaders::OnFooter()
{
    ReadControls();
    m_pFooterEdit->setEnabled(m_values.m_bFooter);
}

void CPageHeaders::ApplyCheckRules()
{
    // Disabling an edit keeps its text: it is stored and shown again when
    // the section is switched back on.
    m_pHeaderEdit->setEnabled(m_pHeader->isChecked());
    m_pBelowTitle->setEnabled(m_pHeader->isChecked());
    m_pMiddleEdit->setEnabled(m_pMiddle->isChecked());
    m_pFooterEdit->setEnabled(m_pFooter->isChecked());
}
