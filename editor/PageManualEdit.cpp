#include "PageManualEdit.h"

#include "EditorWindow.h"
#include "TextCodec.h"
#include "engine/ArticleProcessor.h"

#include <QVBoxLayout>

CPageManualEdit::CPageManualEdit(CSynonymList* synonyms, CArticleProcessor* processor, QWidget* parent)
    : CWizardPage(QStringLiteral("Manual Edit"), parent)
    , m_pEditor(new CEditorWindow(this))
    , m_pSynonymList(synonyms)
    , m_pProcessor(processor)
{
    setObjectName(QStringLiteral("manualEditPage"));
    Content()->addWidget(m_pEditor);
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
