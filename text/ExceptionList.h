#pragma once

#include "base/WordIndex.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CWordToken;

// The keywords that rewriting must never replace: lower-case words, kept in
// the order they were added, matched against whole word tokens.
class CExceptionList
{
public:
    void Clear();
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    std::string GetAt(int index) const;
    void RemoveAt(int index);
    // Replaces the entry by text, unchanged.
    void SetAt(int index, const std::string& text);

    // Adds text lower-cased, unless it is shorter than 2 bytes, is "the" or
    // is present already.
    void AddWord(const std::string& text);
    // Removes the first entry equal to text lower-cased.
    void RemoveWord(const std::string& text);
    // Whether an entry equals text lower-cased.
    bool Contains(const std::string& text) const;

    // Sets the token's ignored flag: whether its lower-cased text is listed.
    void MarkToken(CWordToken& token) const;
    // The same for a token whose text the caller has lowered and hashed
    // (CWordIndex::Hash) already.
    void MarkToken(CWordToken& token, std::string_view lowered, std::uint32_t hash) const;

    // Adds the words of the file's first line, which ends at its first CR or
    // LF. Returns false, adding nothing, when the file cannot be read or is
    // empty.
    bool LoadFirstLine(const std::string& path);
    // Adds the words of the first line of text, a file's content (or its
    // beginning, up to the first CR or LF at least).
    void AddFirstLineWords(std::string_view text);

private:
    void Index(const std::string& entry);
    const CWordIndex& Lookup() const;
    void Unindex(const std::string& entry);

    std::vector<std::string> m_entries;
    // How many entries hold each text, for the duplicate check of AddWord.
    std::unordered_map<std::string, int> m_counts;
    // The entries laid out for the lookups of every word of every article;
    // rebuilt on the first lookup after a change.
    mutable CWordIndex m_lookup;
    mutable bool m_bLookupValid = false;
};
