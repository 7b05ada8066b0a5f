#pragma once

#include "base/Utf16.h"
#include "base/WordIndex.h"
#include "synonyms/GroupMenu.h"
#include "synonyms/SynonymGroup.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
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
    // keeps the file name.
    bool LoadDefault();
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
    // A replacement for a token that CollectGroups gave at least one group:
    // a member of one of its groups, valid until the list changes, or the
    // token's own text.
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
    mutable bool m_bIndexValid = false;

    // The text PickSynonym picks for, kept to save an allocation per pick.
    std::string m_strPickFor;
};
