/*
 * Holds the five text-block edits. LoadTexts fills the values and the edits together, and
 * ReadControls copies the edits back, which also happens on every hide.
 */
#include "PageTextBlocks.h"

#include "TextCodec.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

CPageTextBlocks::CPageTextBlocks(QWidget* parent) : CWizardPage(QStringLiteral("Insert text blocks:"), parent)
{
    for (int i = 0; i < BLOCK_COUNT; ++i) {
        QPlainTextEdit* edit = MakeMultiLineEdit(QStringLiteral("textBlock%1").arg(i + 1), Frame());
        Content()->addWidget(edit, 1);
        m_edits[static_cast<std::size_t>(i)] = edit;
    }
}

void CPageTextBlocks::LoadTexts(const Texts& texts)
{
    m_texts = texts;
    // Each edit gets the block at the same index, converted by TextCodec for editing.
    for (std::size_t i = 0; i < m_edits.size(); ++i)
        m_edits[i]->setPlainText(TextCodec::ToEditText(texts[i]));
}

void CPageTextBlocks::ReadControls()
{
    for (std::size_t i = 0; i < m_edits.size(); ++i)
        m_texts[i] = TextCodec::FromEditText(m_edits[i]->toPlainText());
}

void CPageTextBlocks::hideEvent(QHideEvent* event)
{
    CWizardPage::hideEvent(event);
    // Reading the edits on hide keeps the values current once the user leaves the page.
    ReadControls();
}
