#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

class CArticleText;

// The hashed 4-word shingles of a text: every run of four consecutive
// words, lower-cased (A-Z). Two texts resemble each other by the share of
// shingles they have in common (Jaccard over the two sets), the usual
// measure of near-duplicate text.
class CShingleSet
{
public:
    static constexpr int SHINGLE_WORDS = 4;

    CShingleSet() = default;
    // The words of the article's word tokens; a token that holds several
    // words (a replacement phrase) gives each of them. Links are left out.
    explicit CShingleSet(const CArticleText& article);
    // The shingles of words given by their hashes (see AddWordHashes), in
    // text order. A text of one to three words is one shingle of them all.
    explicit CShingleSet(const std::vector<std::uint64_t>& wordHashes);

    // Shared shingles over all shingles of the two sets: 1 for identical
    // texts, 0 for texts without a run of four words in common. Two texts
    // without words resemble each other fully.
    double Resemblance(const CShingleSet& other) const;

    std::size_t GetCount() const { return m_shingles.size(); }

    // Appends the hash of every word of text (words are separated by
    // spaces), lower-cased.
    static void AddWordHashes(std::string_view text, std::vector<std::uint64_t>& hashes);

private:
    std::vector<std::uint32_t> m_shingles; // sorted, no duplicates
};
