#include "PageManualEdit.h"

#include "EditorWindow.h"
#include "TextCodec.h"
#include "engine/ArticleProcessor.h"

#include <QLabel>
#include <QVBoxLayout>

const QString CPageManualEdit::INSTRUCTION =
    QStringLiteral("Click a coloured word to choose a synonym; dark red words are keywords to ignore");

CPageManualEdit::CPageManualEdit(CSynonymList* synonyms, CArticleProcessor* processor, QWidget* parent)
    : CWizardPage(QStringLiteral("Manual Edit"), parent)
    , m_pEditor(new CEditorWindow(this))
    , m_pSynonymList(synonyms)
    , m_pProcessor(processor)
{
    setObjectName(QStringLiteral("manualEditPage"));
    auto* instruction = new QLabel(INSTRUCTION, Frame());
    instruction->setObjectName(QStringLiteral("instruction"));
    // A narrow window wraps the line instead of growing for it.
    instruction->setWordWrap(true);
    Content()->addWidget(instruction);
    Content()->addWidget(m_pEditor, 1);
}

void CPageManualEdit::LoadArticle(const std::string& path)
{
    m_pEditor->SetSynonymList(m_pSynonymList);
    m_pEditor->SetProcessor(m_pProcessor);
    m_pProcessor->LoadArticle(path);
    // The edits' figures are measured against the article as loaded.
    m_pProcessor->KeepBaseline();
    Frame()->setTitle(TextCodec::PathToDisplay(path));
    m_pEditor->Refresh();
}

void CPageManualEdit::showEvent(QShowEvent* event)
{
    CWizardPage::showEvent(event);
    // The synonym list or the keywords to ignore may have been edited on
    // another page: the words' groups must follow before the next click.
    m_pEditor->Refresh();
}
