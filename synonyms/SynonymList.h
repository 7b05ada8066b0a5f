#pragma once

#include "base/Utf16.h"
#include "base/WordIndex.h"
#include "synonyms/GroupMenu.h"
#include "synonyms/SynonymGroup.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CWordToken;
class IGroupEditor;

// The ordered list of synonym groups. Groups are addressed by position
// (0-based, -1 meaning none); the list owns them.
//
// File format: one group per line, members separated by "/". A line ends
// at CR LF, at a lone LF or at a lone CR. Reading lowers A-Z, drops empty
// and repeated members and trims nothing; writing ends every line with
// CR LF.
class CSynonymList
{
public:
    CSynonymList() = default;
    CSynonymList(const CSynonymList&) = delete;
    CSynonymList& operator=(const CSynonymList&) = delete;

    // --- storage ---------------------------------------------------------

    // Replaces the list with the file's groups. A file in UTF-16 with a byte
    // order mark is read as its text, in UTF-8. A file that cannot be read
    // whole, is not the UTF-16 its mark says, or holds no text leaves
    // everything as it was and gives false.
    bool LoadFromFile(const std::string& path);
    // Replaces the list with the built-in default list; marks it changed and
    // keeps the file name. Its members may carry register and variety marks
    // ("kids~i": see WordMark), which are kept apart from the members.
    bool LoadDefault();
    // The same with data in the built-in list's form (marks allowed).
    void LoadMarkedData(std::string_view data);
    // Replaces the list with the groups parsed from data; file name and
    // changed flag stay as they are.
    void LoadFromData(std::string_view data);
    // Writes the list to path without ever leaving a half-written file.
    // Success records path as the list's file and clears the changed flag;
    // failure leaves the old file, the name and the flag as they were. A
    // list saved to the UTF-16 file it was loaded from is written in UTF-16
    // again, in the same byte order, with the mark; anywhere else it is
    // written as its text is kept (UTF-8).
    bool Save(const std::string& path);
    // The whole text that Save writes, before any conversion to UTF-16.
    std::string GetFileText() const;

    void Clear();
    int GetCount() const { return static_cast<int>(m_synonymGroups.size()); }
    std::string GetGroupLine(int position) const;
    const std::string& GetFileName() const { return m_strListFile; }
    bool IsChanged() const { return m_bChanged; }
    // Whether the list holds exactly the groups of the built-in default
    // list, changed or not: what a list without a file would lose.
    bool HoldsDefault() const;
    const CSynonymGroup* GetGroup(int position) const;

    // --- lookup ----------------------------------------------------------

    std::string GetHeadWord(int position) const;
    std::string GetMember(int position, int k) const;
    // Records on the token every group holding its lower-cased text and the
    // last of them whose head word it is; returns how many groups hold it.
    int CollectGroups(CWordToken& token) const;
    // The same for a token whose text the caller has lowered and hashed
    // (CWordIndex::Hash) already.
    int CollectGroups(CWordToken& token, std::string_view lowered, std::uint32_t hash) const;
    // The register and variety marks of a member (WordMark bits): those of
    // the built-in list; none for a list loaded from a file.
    std::uint8_t MarksOf(std::string_view member) const;

    // Whether a member is this lower-case text (hashed with CWordIndex::Hash).
    bool Knows(std::string_view lowered, std::uint32_t hash) const { return !Index().Find(lowered, hash).empty(); }
    // Whether some member of two or more words begins with this lower-case
    // word, or these two words separated by a space, and how many words the
    // longest member has: a text is searched for phrases only where one may
    // begin.
    bool StartsPhrase(std::string_view lowered, std::uint32_t hash) const;
    int GetLongestPhrase() const;

    // The members a token that CollectGroups gave a group may become: those
    // of the group it heads, else of its first group, other than the word or
    // phrase as it stands (compared lower-cased; the token's own text by
    // default), in the group's order; valid until the list changes.
    std::vector<std::string_view> OtherMembers(const CWordToken& token) const;
    std::vector<std::string_view> OtherMembers(const CWordToken& token, std::string_view asItStands) const;
    // The group OtherMembers takes a token's members from, or null.
    const CSynonymGroup* GetPickGroup(const CWordToken& token) const;
    // A number 0..count-1 drawn with that group's generator (0 without one).
    int DrawIndexFor(const CWordToken& token, int count);
    // A replacement for a token that CollectGroups gave at least one group:
    // one of its OtherMembers, or its own text when it has none.
    std::string_view PickSynonym(const CWordToken& token);
    GroupMenu GetGroupMenu(int position, int slot) const;

    // --- changes (each marks the list changed) ---------------------------

    void AddWordToGroup(int position, const std::string& word);
    void RemoveWordFromGroup(int position, const std::string& word);
    void NewGroupWithWord(const std::string& word);
    // Run the group editor; see SetGroupEditor.
    bool NewGroup();
    bool EditGroup(int position);
    void DeleteGroup(int position);
    void DeleteAll();

    // The editor that NewGroup and EditGroup open; not owned. Without one
    // they behave as if the user cancelled.
    void SetGroupEditor(IGroupEditor* editor) { m_pGroupEditor = editor; }

private:
    bool IsValidPosition(int position) const { return position >= 0 && position < GetCount(); }
    void AppendGroup(std::unique_ptr<CSynonymGroup> group);
    void Parse(std::string_view data);
    void MarkChanged();
    const CWordIndex& Index() const;
    // The position of the group a token's replacements come from, or -1.
    int PickGroupOf(const CWordToken& token) const;

    std::vector<std::unique_ptr<CSynonymGroup>> m_synonymGroups;
    std::string m_strListFile;
    // The byte order of m_strListFile when it holds UTF-16; nothing when its
    // bytes are the text itself.
    std::optional<Utf16::ByteOrder> m_fileUtf16;
    bool m_bChanged = false;
    IGroupEditor* m_pGroupEditor = nullptr;

    // Member text -> the groups holding it, ascending, each as position * 2
    // plus 1 when the member is the group's head word. Built on the first
    // lookup after a change, so a lookup does not scan the groups.
    mutable CWordIndex m_index;
    // The first word and the first two words of the members of two or more
    // words, built with it.
    mutable CWordIndex m_phraseStarts;
    mutable int m_nLongestPhrase = 1;
    mutable bool m_bIndexValid = false;
    // Member text -> its WordMark bits; only marked members are in it.
    std::unordered_map<std::string, std::uint8_t> m_marks;

};
