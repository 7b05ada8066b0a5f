/*
 * Measures how alike two texts' wording is. The constructor splits each word token into
 * space-separated words, skipping link placeholders, and hashes each word without regard to case.
 * Finish hashes every run of consecutive words into a shingle, keeps the sorted, duplicate-free
 * set and drops the word hashes. Resemblance compares two such sets.
 */
#include "engine/ShingleSet.h"

#include "engine/ArticleProcessor.h"
#include "engine/TextUtil.h"

#include <algorithm>

namespace {

constexpr std::uint64_t FNV_OFFSET = 14695981039346656037ull;
constexpr std::uint64_t FNV_PRIME = 1099511628211ull;

std::uint64_t HashLowered(std::string_view word)
{
    // Each byte is lowered before it is mixed in, so "The" and "the" hash alike.
    std::uint64_t hash = FNV_OFFSET;
    for (const char c : word) {
        hash ^= static_cast<unsigned char>(ToLowerAscii(c));
        hash *= FNV_PRIME;
    }
    return hash;
}

// Spreads the bits of a combined hash (the finaliser of MurmurHash3).
std::uint64_t Mix(std::uint64_t hash)
{
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdull;
    hash ^= hash >> 33;
    hash *= 0xc4ceb9fe1a85ec53ull;
    hash ^= hash >> 33;
    return hash;
}

bool IsLinkPlaceholder(std::string_view text)
{
    return text.find("HYPERLINK000") != std::string_view::npos;
}

} // namespace

CShingleSet::CShingleSet(const CArticleProcessor& article)
{
    for (int i = 0; i < article.GetTokenCount(); ++i) {
        const CWordToken& token = *article.GetToken(i);
        if (token.GetKind() != TOKEN_WORD || IsLinkPlaceholder(token.GetText()))
            continue;
        std::string_view text = token.GetText();
        // A phrase put in by a replacement holds its words between spaces.
        while (!text.empty()) {
            const auto space = text.find(' ');
            // A space at position 0, from a leading or doubled space, gives an empty piece, which
            // is skipped. For example, "in fact" adds "in" and "fact".
            if (space != 0)
                AddWord(text.substr(0, space));
            if (space == std::string_view::npos)
                break;
            text.remove_prefix(space + 1);
        }
    }
    Finish();
}

void CShingleSet::AddWord(std::string_view word)
{
    m_words.push_back(HashLowered(word));
}

void CShingleSet::Finish()
{
    const std::size_t count = m_words.size();
    // With fewer words than SHINGLE_WORDS there is one shingle over all of them. With no words the
    // width is 0 and there are no shingles.
    const std::size_t width = std::min<std::size_t>(count, SHINGLE_WORDS);
    m_shingles.clear();
    for (std::size_t start = 0; width > 0 && start + width <= count; ++start) {
        std::uint64_t shingle = 0;
        for (std::size_t k = 0; k < width; ++k)
            shingle = Mix(shingle * 31 + m_words[start + k]);
        m_shingles.push_back(shingle);
    }
    // Sorting and dropping duplicates lets Resemblance merge the two sets in one pass.
    std::sort(m_shingles.begin(), m_shingles.end());
    m_shingles.erase(std::unique(m_shingles.begin(), m_shingles.end()), m_shingles.end());
    m_words.clear();
    m_words.shrink_to_fit();
}

double CShingleSet::Resemblance(const CShingleSet& other) const
{
    // Two empty sets count as identical, which also avoids dividing 0 by 0. One empty set gives 0.
    if (m_shingles.empty() && other.m_shingles.empty())
        return 1.0;
    std::size_t shared = 0;
    auto a = m_shingles.begin();
    auto b = other.m_shingles.begin();
    while (a != m_shingles.end() && b != other.m_shingles.end()) {
        if (*a < *b) {
            ++a;
        } else if (*b < *a) {
            ++b;
        } else {
            ++shared;
            ++a;
            ++b;
        }
    }
    // Shared shingles over all distinct ones: 3 and 5 shingles with 2 in common give 2 / 6, about
    // 0.33.
    const std::size_t all = m_shingles.size() + other.m_shingles.size() - shared;
    return static_cast<double>(shared) / static_cast<double>(all);
}
