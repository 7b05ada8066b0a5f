#pragma once

#include "ManualPageFactory.h"

// Makes the wizard's manual-edit pages: an editor view per input.
class CManualEditPageFactory : public IManualPageFactory
{
public:
    std::unique_ptr<QWidget> CreatePage(QWidget* parent, CSynonymList* synonyms, CArticleProcessor* processor,
                                        const std::string& path) override;
};
