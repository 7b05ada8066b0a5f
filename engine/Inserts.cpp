/*
 * Fills the empty, enabled insert sections with paragraph templates, using a process-wide
 * linear-congruential draw that GenerateInserts seeds from the clock unless SeedTemplateDraw ran
 * first.
 */
#include "engine/Inserts.h"

#include "engine/ParagraphTemplates.h"
#include "engine/ProcessingOptions.h"

#include <cstdint>
#include <ctime>

namespace {

// The template draw: a small linear-congruential generator giving 0..32767,
// seeded once per process.
struct TemplateDraw
{
    bool seeded = false;
    std::uint32_t state = 1;
};

TemplateDraw& Draw()
{
    static TemplateDraw draw;
    return draw;
}

void FillSection(InsertList& inserts, int entry, bool enabled, const std::string& text,
                 const TemplateTable& templates, const std::string& keyword)
{
    // A section that is switched off, or that already has text, keeps its current entry.
    if (!enabled || !text.empty())
        return;
    const auto& chosen = templates[static_cast<std::size_t>(DrawTemplateNumber() % TEMPLATES_PER_SECTION)];
    // The list grows only as far as this entry, so entries in between are left empty.
    if (inserts.size() <= static_cast<std::size_t>(entry))
        inserts.resize(static_cast<std::size_t>(entry) + 1);
    inserts[static_cast<std::size_t>(entry)] = FillTemplate(chosen, keyword);
}

} // namespace

void SeedTemplateDraw(unsigned seed)
{
    Draw().state = seed;
    Draw().seeded = true;
}

int DrawTemplateNumber()
{
    auto& draw = Draw();
    // For example, from state 1 the new state is 2745024, and bits 16 to 30 of it give the draw
    // 41.
    draw.state = draw.state * 214013u + 2531011u;
    return static_cast<int>((draw.state >> 16) & 0x7FFFu);
}

std::string FillTemplate(std::string_view templateText, const std::string& keyword)
{
    std::string filled;
    std::size_t from = 0;
    // Each search resumes after the previous placeholder, so a keyword that itself contains the
    // placeholder is not replaced again. For example, "a %keyword% b" with keyword x gives "a x
    // b".
    for (auto at = templateText.find(KEYWORD_PLACEHOLDER); at != std::string_view::npos;
         at = templateText.find(KEYWORD_PLACEHOLDER, from)) {
        filled.append(templateText.substr(from, at - from));
        filled += keyword;
        from = at + KEYWORD_PLACEHOLDER.size();
    }
    filled.append(templateText.substr(from));
    return filled;
}

void GenerateInserts(InsertList& inserts, const ProcessingOptions& options)
{
    // Seeding happens only once, so later calls continue the same sequence instead of reseeding
    // within the same second.
    if (!Draw().seeded)
        SeedTemplateDraw(static_cast<unsigned>(std::time(nullptr)));

    FillSection(inserts, INSERT_HEADER, options.m_bHeader, options.m_strHeader, HeaderTemplates(),
                options.m_strKeyword);
    FillSection(inserts, INSERT_MIDDLE, options.m_bMiddle, options.m_strMiddle, MiddleTemplates(),
                options.m_strKeyword);
    FillSection(inserts, INSERT_FOOTER, options.m_bFooter, options.m_strFooter, FooterTemplates(),
                options.m_strKeyword);
}
