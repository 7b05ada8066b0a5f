#include "figures/ShingleSet.h"

#include "base/TextUtil.h"
#include "text/ArticleText.h"
#include "text/HyperlinkTable.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::uint64_t FNV_OFFSET = 14695981039346656037ull;
constexpr std::uint64_t FNV_PRIME = 1099511628211ull;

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

// Sorts by the four bytes in turn, least significant first: a thousand
// shingles sort several times faster this way than by comparisons.
void RadixSort(std::vector<std::uint32_t>& values)
{
    std::vector<std::uint32_t> scratch(values.size());
    for (int shift = 0; shift < 32; shift += 8) {
        std::array<std::size_t, 257> starts{};
        for (const std::uint32_t value : values)
            ++starts[((value >> shift) & 0xFF) + 1];
        for (std::size_t b = 1; b < starts.size(); ++b)
            starts[b] += starts[b - 1];
        for (const std::uint32_t value : values)
            scratch[starts[(value >> shift) & 0xFF]++] = value;
        values.swap(scratch);
    }
}

} // namespace

CShingleSet::CShingleSet(const CArticleText& article)
{
    std::vector<std::uint64_t> words;
    for (int i = 0; i < article.GetTokenCount(); ++i) {
        const CWordToken& token = *article.GetToken(i);
        if (token.GetKind() == TOKEN_WORD && !token.IsLink())
            AddWordHashes(token.GetText(), words);
    }
    *this = CShingleSet(words);
}

CShingleSet::CShingleSet(const std::vector<std::uint64_t>& wordHashes)
{
    const std::size_t count = wordHashes.size();
    const std::size_t width = std::min<std::size_t>(count, SHINGLE_WORDS);
    if (width == 0)
        return;
    m_shingles.reserve(count - width + 1);
    for (std::size_t start = 0; start + width <= count; ++start) {
        std::uint64_t shingle = 0;
        for (std::size_t k = 0; k < width; ++k)
            shingle = shingle * FNV_PRIME + wordHashes[start + k];
        // 32 bits are plenty: between two articles of a thousand words a
        // false match turns up about once in four thousand comparisons.
        m_shingles.push_back(static_cast<std::uint32_t>(Mix(shingle) >> 32));
    }
    RadixSort(m_shingles);
    m_shingles.erase(std::unique(m_shingles.begin(), m_shingles.end()), m_shingles.end());
}

void CShingleSet::AddWordHashes(std::string_view text, std::vector<std::uint64_t>& hashes)
{
    // A phrase put in by a replacement holds its words between spaces.
    std::uint64_t hash = FNV_OFFSET;
    bool inWord = false;
    for (const char c : text) {
        if (c == ' ') {
            if (inWord)
                hashes.push_back(hash);
            hash = FNV_OFFSET;
            inWord = false;
            continue;
        }
        hash ^= static_cast<unsigned char>(ToLowerAscii(c));
        hash *= FNV_PRIME;
        inWord = true;
    }
    if (inWord)
        hashes.push_back(hash);
}

double CShingleSet::Resemblance(const CShingleSet& other) const
{
    if (m_shingles.empty() && other.m_shingles.empty())
        return 1.0;
    std::size_t shared = 0;
    std::size_t a = 0;
    std::size_t b = 0;
    const std::size_t aEnd = m_shingles.size();
    const std::size_t bEnd = other.m_shingles.size();
    // Without branches on the values: they come in no order a predictor
    // could learn.
    while (a < aEnd && b < bEnd) {
        const std::uint32_t x = m_shingles[a];
        const std::uint32_t y = other.m_shingles[b];
        shared += x == y;
        a += x <= y;
        b += y <= x;
    }
    const std::size_t all = aEnd + bEnd - shared;
    return static_cast<double>(shared) / static_cast<double>(all);
}
