#pragma once

#include <memory>
#include <string>

class CArticleProcessor;
class CSynonymList;
class QWidget;

// Makes the manual-edit pages of the wizard: one page per input, over the
// article processor that holds that input's tokens while the user edits
// them. The manual editor provides the real one.
class IManualPageFactory
{
public:
    virtual ~IManualPageFactory() = default;

    // A hidden child page of parent that loads the article at path into
    // processor, shows it for editing and carries path as its caption.
    // Neither the list nor the processor is owned by the page.
    virtual std::unique_ptr<QWidget> CreatePage(QWidget* parent, CSynonymList* synonyms, CArticleProcessor* processor,
                                                const std::string& path) = 0;
};
