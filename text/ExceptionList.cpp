/*
 * Keeps a list of words to ignore, together with a count per distinct entry, and a lookup index
 * rebuilt lazily from those counts. Every edit goes through Index or Unindex, which adjust the
 * counts and mark the lookup stale; the next Contains or MarkToken rebuilds it. Words arrive
 * through AddWord, either directly or from a file's first line split at spaces and punctuation.
 */
#include "text/ExceptionList.h"

#include "base/FileIo.h"
#include "base/TextUtil.h"
#include "text/WordToken.h"

#include <algorithm>

void CExceptionList::Clear()
{
    m_entries.clear();
    m_counts.clear();
    m_bLookupValid = false;
}

std::string CExceptionList::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return {};
    return m_entries[static_cast<std::size_t>(index)];
}

// Unindex runs before the erase because it needs the entry's text, which the erase destroys.
void CExceptionList::RemoveAt(int index)
{
    if (index < 0 || index >= GetCount())
        return;
    Unindex(m_entries[static_cast<std::size_t>(index)]);
    m_entries.erase(m_entries.begin() + index);
}

// Stored as given, without the lowercasing and duplicate checks of AddWord. The counts track such
// copies, so removing one copy keeps the word indexed.
void CExceptionList::SetAt(int index, const std::string& text)
{
    if (index < 0 || index >= GetCount())
        return;
    auto& entry = m_entries[static_cast<std::size_t>(index)];
    Unindex(entry);
    entry = text;
    Index(entry);
}

void CExceptionList::AddWord(const std::string& text)
{
    // Empty and one-byte words are dropped.
    if (text.size() < 2)
        return;
    std::string word = ToLowerAscii(text);
    // "the" is rejected in any case, since the comparison is made after lowering.
    if (word == "the" || m_counts.count(word))
        return;
    // Counted before the word is moved into the list.
    Index(word);
    m_entries.push_back(std::move(word));
}

void CExceptionList::RemoveWord(const std::string& text)
{
    const std::string word = ToLowerAscii(text);
    // Only the first matching entry is removed.
    const auto found = std::find(m_entries.begin(), m_entries.end(), word);
    if (found == m_entries.end())
        return;
    Unindex(*found);
    m_entries.erase(found);
}

bool CExceptionList::Contains(const std::string& text) const
{
    const std::string lowered = ToLowerAscii(text);
    return Lookup().Contains(lowered);
}

void CExceptionList::MarkToken(CWordToken& token) const
{
    token.SetIgnored(Contains(std::string(token.GetText())));
}

// The caller supplies text already lowercased and its hash, which go to Find unchanged. An empty
// list marks the token not ignored without building the lookup.
void CExceptionList::MarkToken(CWordToken& token, std::string_view lowered, std::uint32_t hash) const
{
    token.SetIgnored(!m_entries.empty() && !Lookup().Find(lowered, hash).empty());
}

const CWordIndex& CExceptionList::Lookup() const
{
    // Each distinct entry is added once, with its count, and then Build runs before the index is
    // used.
    if (!m_bLookupValid) {
        m_lookup.Clear();
        for (const auto& [entry, count] : m_counts)
            m_lookup.Add(entry, count);
        m_lookup.Build();
        m_bLookupValid = true;
    }
    return m_lookup;
}

namespace {

bool IsFirstLineSeparator(char c)
{
    // The tokenizer's separators apart from CR and LF, which end the line in AddFirstLineWords.
    switch (c) {
    case ' ': case '!': case '"': case '%': case '(': case ')': case '*': case '+': case ',':
    case '-': case '.': case '/': case ':': case ';': case '?': case '\\': case '|':
        return true;
    default:
        return false;
    }
}

} // namespace

bool CExceptionList::LoadFirstLine(const std::string& path)
{
    // Only the first line counts: reading stops at its line end.
    const auto data = FileIo::ReadFirstLine(path);
    // An empty first line adds nothing and reports failure.
    if (!data || data->empty())
        return false;
    AddFirstLineWords(*data);
    return true;
}

void CExceptionList::AddFirstLineWords(std::string_view text)
{
    std::string word;
    for (const char c : text) {
        // Text after the line end is ignored. For example "Paris, Rome\n" adds "paris" and "rome".
        if (c == '\r' || c == '\n') {
            AddWord(word);
            return;
        }
        if (IsFirstLineSeparator(c)) {
            AddWord(word);
            word.clear();
        } else {
            word += c;
        }
    }
    AddWord(word);
}

void CExceptionList::Index(const std::string& entry)
{
    ++m_counts[entry];
    m_bLookupValid = false;
}

void CExceptionList::Unindex(const std::string& entry)
{
    const auto found = m_counts.find(entry);
    // An entry that is not counted is only marked stale; a count that reaches zero removes its
    // key.
    if (found != m_counts.end() && --found->second == 0)
        m_counts.erase(found);
    m_bLookupValid = false;
}
