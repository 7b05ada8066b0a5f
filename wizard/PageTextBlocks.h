#pragma once

#include "WizardPage.h"

#include <array>
#include <string>

class QPlainTextEdit;

// Page 6, "Insert text blocks:": five free texts added to every output.
// The edits are taken into the values whenever the page is hidden and when
// a run starts; line breaks are CR LF.
class CPageTextBlocks : public CWizardPage
{
    Q_OBJECT

public:
    static constexpr int BLOCK_COUNT = 5;
    using Texts = std::array<std::string, BLOCK_COUNT>;

    explicit CPageTextBlocks(QWidget* parent = nullptr);

    const Texts& GetTexts() const { return m_texts; }
    void LoadTexts(const Texts& texts);
    void ReadControls();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    Texts m_texts;
    std::array<QPlainTextEdit*, BLOCK_COUNT> m_edits{};
};
