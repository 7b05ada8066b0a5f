/*
 * Creates one manual-edit page per input, hidden until the wizard shows it, with its article
 * already loaded into the processor.
 */
#include "ManualEditPageFactory.h"

#include "PageManualEdit.h"

std::unique_ptr<QWidget> CManualEditPageFactory::CreatePage(QWidget* parent, CSynonymList* synonyms,
                                                            CArticleProcessor* processor, const std::string& path)
{
    auto page = std::make_unique<CPageManualEdit>(synonyms, processor, parent);
    page->hide();
    page->LoadArticle(path);
    return page;
}
