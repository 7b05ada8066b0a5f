#pragma once

#include "WizardPage.h"

#include <string>

class CArticleProcessor;
class CEditorWindow;
class CSynonymList;

// A manual-edit page of the wizard: one line saying what to do and one input
// article in an editor view that grows with the window, with the input's
// path as the page's title.
class CPageManualEdit : public CWizardPage
{
    Q_OBJECT

public:
    static const QString INSTRUCTION;

    // Neither the list nor the processor is owned.
    CPageManualEdit(CSynonymList* synonyms, CArticleProcessor* processor, QWidget* parent = nullptr);

    // Loads and tokenizes the article at path into the processor (an input
    // that cannot be read leaves it empty) and shows it.
    void LoadArticle(const std::string& path);

    CEditorWindow* Editor() const { return m_pEditor; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    CEditorWindow* m_pEditor;
    CSynonymList* m_pSynonymList;
    CArticleProcessor* m_pProcessor;
};
