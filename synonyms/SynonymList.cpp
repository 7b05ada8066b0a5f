/*
 * Keeps the ordered synonym groups, loads them from a file or the built-in marked data, saves them
 * and answers lookups for word tokens. Every load parses through LoadFromData, which clears the
 * list and appends each parsed group with its index as position. Any change leaves the word and
 * phrase-start indexes stale until Index rebuilds them on the next lookup. CollectGroups records a
 * token's groups; OtherMembers and PickSynonym read them back and draw with the group's own
 * generator.
 */
#include "synonyms/SynonymList.h"

#include "base/FileIo.h"
#include "base/TextUtil.h"
#include "base/Utf16.h"
#include "synonyms/DefaultSynonyms.h"
#include "text/ArticleStyle.h"
#include "text/WordToken.h"

#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <string_view>
#include <unordered_set>
#include <utility>

// --- storage ---------------------------------------------------------------

bool CSynonymList::LoadFromFile(const std::string& path)
{
    auto data = FileIo::ReadWholeFile(path);
    if (!data)
        return false;
    // The byte order is read before the data is moved on, so Save can later write the same form
    // back.
    const auto utf16 = Utf16::MarkedByteOrder(*data);
    const auto text = Utf16::TextOfFile(std::move(*data));
    // An empty text is refused as well, so an empty file never replaces the current list.
    if (!text || text->empty())
        return false;
    LoadFromData(*text);
    // LoadFromData has cleared the marks, so a list read from a file carries none.
    m_strListFile = path;
    m_fileUtf16 = utf16;
    m_bChanged = false;
    return true;
}

namespace {

// The list's text with the marks taken off its members ("kids~i" -> "kids"),
// and the marks of every marked member.
std::string WithoutMarks(std::string_view data, std::unordered_map<std::string, std::uint8_t>& marks)
{
    std::string text;
    text.reserve(data.size());
    std::size_t start = 0;
    // The test is <= so a last empty piece is visited too: "a/b" visits "a" and "b", then start is
    // 4 and the loop stops.
    while (start <= data.size()) {
        std::size_t end = data.find_first_of("/\r\n", start);
        if (end == std::string_view::npos)
            end = data.size();
        std::string_view member = data.substr(start, end - start);
        // Only the last tilde counts; when FromLetters gives no bits, the tilde and its letters
        // stay in the member.
        const std::size_t tilde = member.rfind('~');
        if (tilde != std::string_view::npos) {
            const std::uint8_t bits = WordMark::FromLetters(member.substr(tilde + 1));
            if (bits != 0) {
                member = member.substr(0, tilde);
                // Keys are lowered as Parse lowers members, so MarksOf can find them; a member
                // marked twice keeps its last bits.
                marks[ToLowerAscii(member)] = bits;
            }
        }
        text += member;
        // The separator byte is copied back so Parse still sees the same member and line
        // boundaries.
        if (end < data.size())
            text += data[end];
        start = end + 1;
    }
    return text;
}

} // namespace

bool CSynonymList::LoadDefault()
{
    LoadMarkedData(DefaultSynonymData());
    m_bChanged = true;
    return true;
}

void CSynonymList::LoadMarkedData(std::string_view data)
{
    std::unordered_map<std::string, std::uint8_t> marks;
    LoadFromData(WithoutMarks(data, marks));
    // The marks are moved in only now, because LoadFromData starts with Clear, which empties
    // m_marks.
    m_marks = std::move(marks);
}

std::uint8_t CSynonymList::MarksOf(std::string_view member) const
{
    if (m_marks.empty())
        return 0;
    // The lookup is exact, so the caller must pass the lowered member.
    const auto found = m_marks.find(std::string(member));
    return found == m_marks.end() ? 0 : found->second;
}

bool CSynonymList::HoldsDefault() const
{
    // Parses the built-in list anew on each call; the saved forms ignore marks but keep group and
    // member order.
    CSynonymList builtIn;
    builtIn.LoadDefault();
    return GetFileText() == builtIn.GetFileText();
}

void CSynonymList::LoadFromData(std::string_view data)
{
    Clear();
    Parse(data);
}

void CSynonymList::Parse(std::string_view data)
{
    std::string member;
    std::vector<std::string> members;
    // The members of the line so far, by their index in members: a line of
    // many members is read in time linear in its length.
    const auto hashOf = [&](std::size_t k) { return std::hash<std::string>()(members[k]); };
    const auto equal = [&](std::size_t a, std::size_t b) { return members[a] == members[b]; };
    // The set stores indices into members and hashes and compares through them, so each member
    // text is held once.
    std::unordered_set<std::size_t, decltype(hashOf), decltype(equal)> seen(16, hashOf, equal);

    const auto finishMember = [&] {
        if (member.empty())
            return;
        // The member is pushed first so its index can be probed; "Cat/cat" keeps one member "cat".
        members.push_back(ToLowerAscii(member));
        if (!seen.insert(members.size() - 1).second)
            members.pop_back(); // identical to an earlier member
        member.clear();
    };
    const auto finishGroup = [&] {
        finishMember();
        if (!members.empty())
            AppendGroup(std::make_unique<CSynonymGroup>(std::move(members)));
        members.clear();
        seen.clear();
    };

    for (std::size_t i = 0; i < data.size(); ++i) {
        const char c = data[i];
        if (c == '/') {
            finishMember();
        } else if (c == '\r' || c == '\n') {
            finishGroup();
            // Example: "a\r\nb" gives groups a and b; "a\r\rb" gives the same, the empty line
            // between adding nothing.
            if (c == '\r' && i + 1 < data.size() && data[i + 1] == '\n')
                ++i; // CR LF is one line end
        } else {
            member += c;
        }
    }
    finishGroup();
}

std::string CSynonymList::GetFileText() const
{
    std::string text;
    for (const auto& group : m_synonymGroups) {
        text += group->GetLine();
        // Every line, the last too, ends with CR LF; an empty list gives the empty text.
        text += "\r\n";
    }
    return text;
}

bool CSynonymList::Save(const std::string& path)
{
    // UTF-16 is kept only when the loaded file was UTF-16 and IsSameFile finds path to be that
    // file.
    const bool toItsUtf16File = m_fileUtf16 && !m_strListFile.empty() && FileIo::IsSameFile(path, m_strListFile);
    const std::string text = GetFileText();
    if (!FileIo::ReplaceFileAtomically(path, toItsUtf16File ? Utf16::FromUtf8(text, *m_fileUtf16) : text))
        return false;
    if (!toItsUtf16File)
        m_fileUtf16.reset();
    m_strListFile = path;
    m_bChanged = false;
    return true;
}

void CSynonymList::Clear()
{
    m_synonymGroups.clear();
    m_marks.clear();
    m_bIndexValid = false;
}

std::string CSynonymList::GetGroupLine(int position) const
{
    return IsValidPosition(position) ? m_synonymGroups[static_cast<std::size_t>(position)]->GetLine()
                                     : std::string();
}

const CSynonymGroup* CSynonymList::GetGroup(int position) const
{
    return IsValidPosition(position) ? m_synonymGroups[static_cast<std::size_t>(position)].get() : nullptr;
}

void CSynonymList::AppendGroup(std::unique_ptr<CSynonymGroup> group)
{
    group->SetPosition(GetCount());
    m_synonymGroups.push_back(std::move(group));
    m_bIndexValid = false;
}

void CSynonymList::MarkChanged()
{
    m_bChanged = true;
    m_bIndexValid = false;
}

// --- lookup ----------------------------------------------------------------

std::string CSynonymList::GetHeadWord(int position) const
{
    const CSynonymGroup* group = GetGroup(position);
    return group ? group->GetHeadWord() : std::string();
}

std::string CSynonymList::GetMember(int position, int k) const
{
    const CSynonymGroup* group = GetGroup(position);
    if (!group || k < 0 || k >= group->GetMemberCount())
        return {};
    return group->GetMember(k);
}

const CWordIndex& CSynonymList::Index() const
{
    if (!m_bIndexValid) {
        m_index.Clear();
        m_phraseStarts.Clear();
        // Starts at 1, so a list without phrases reports one-word members.
        m_nLongestPhrase = 1;
        // A group may hold a text twice (the group editor does not check);
        // it still counts once.
        std::unordered_set<std::string_view> seen;
        // Unlike seen, starts spans every group, as m_phraseStarts only tells whether a start
        // exists.
        std::unordered_set<std::string_view> starts;
        for (const auto& group : m_synonymGroups) {
            const auto& members = group->GetMembers();
            seen.clear();
            for (std::size_t k = 0; k < members.size(); ++k) {
                // Example: the head word of group 3 adds 7, any other member of it adds 6.
                if (seen.insert(members[k]).second)
                    m_index.Add(members[k], group->GetPosition() * 2 + (k == 0 ? 1 : 0));
                const std::string_view member = members[k];
                const std::size_t space = member.find(' ');
                // A member without a space, or starting with one, is no phrase.
                if (space == std::string_view::npos || space == 0)
                    continue;
                // Words are spaces plus one: "take a look" gives 3.
                m_nLongestPhrase = std::max(m_nLongestPhrase, static_cast<int>(std::count(member.begin(), member.end(), ' ')) + 1);
                if (starts.insert(member.substr(0, space)).second)
                    m_phraseStarts.Add(member.substr(0, space), 0);
                // Without a second space substr takes the rest: "take a look" gives "take a", "ice
                // cream" itself.
                const std::string_view firstTwo = member.substr(0, member.find(' ', space + 1));
                if (starts.insert(firstTwo).second)
                    m_phraseStarts.Add(firstTwo, 0);
            }
        }
        m_index.Build();
        m_phraseStarts.Build();
        m_bIndexValid = true;
    }
    return m_index;
}

bool CSynonymList::StartsPhrase(std::string_view lowered, std::uint32_t hash) const
{
    Index();
    return !m_phraseStarts.Find(lowered, hash).empty();
}

int CSynonymList::GetLongestPhrase() const
{
    Index();
    return m_nLongestPhrase;
}

int CSynonymList::CollectGroups(CWordToken& token) const
{
    const std::string lowered = ToLowerAscii(token.GetText());
    return CollectGroups(token, lowered, CWordIndex::Hash(lowered));
}

int CSynonymList::CollectGroups(CWordToken& token, std::string_view lowered, std::uint32_t hash) const
{
    if (m_synonymGroups.empty()) {
        token.ClearGroups();
        return 0;
    }
    const auto found = Index().Find(lowered, hash);
    // Nearly every word is in one or two groups: no allocation for them.
    std::array<int, 8> few;
    // many allocates only for more than eight groups; otherwise positions views part of few.
    std::vector<int> many(found.size() > few.size() ? found.size() : 0);
    const std::span<int> positions = many.empty() ? std::span<int>(few.data(), found.size()) : std::span<int>(many);
    int head = -1;
    for (std::size_t i = 0; i < found.size(); ++i) {
        // Example: found {6, 9} gives positions 3 and 4 and head 4, since 9 is odd.
        positions[i] = found[i] / 2;
        if (found[i] % 2)
            head = positions[i];
    }
    token.SetGroups(head, positions);
    return static_cast<int>(found.size());
}

int CSynonymList::PickGroupOf(const CWordToken& token) const
{
    int position = token.GetHeadGroup();
    if (position == -1 && token.GetGroupCount() > 0)
        position = token.GetGroup(0);
    // A position from a scan made before the list shrank gives -1 rather than an out-of-range
    // index.
    return IsValidPosition(position) ? position : -1;
}

std::vector<std::string_view> CSynonymList::OtherMembers(const CWordToken& token) const
{
    return OtherMembers(token, token.GetText());
}

std::vector<std::string_view> CSynonymList::OtherMembers(const CWordToken& token, std::string_view asItStands) const
{
    std::vector<std::string_view> others;
    const int position = PickGroupOf(token);
    if (position == -1)
        return others;
    for (const std::string& member : m_synonymGroups[static_cast<std::size_t>(position)]->GetMembers()) {
        // Case is ignored, so "Cat" as it stands drops "cat"; the views point into the group's
        // strings.
        if (!EqualIgnoringCase(member, asItStands))
            others.push_back(member);
    }
    return others;
}

const CSynonymGroup* CSynonymList::GetPickGroup(const CWordToken& token) const
{
    const int position = PickGroupOf(token);
    return position == -1 ? nullptr : m_synonymGroups[static_cast<std::size_t>(position)].get();
}

int CSynonymList::DrawIndexFor(const CWordToken& token, int count)
{
    const int position = PickGroupOf(token);
    // With at most one choice nothing is drawn, so the group's generator is neither made nor
    // advanced.
    if (count <= 1 || position == -1)
        return 0;
    return m_synonymGroups[static_cast<std::size_t>(position)]->Random().RandomIndex(count);
}

std::string_view CSynonymList::PickSynonym(const CWordToken& token)
{
    const std::vector<std::string_view> others = OtherMembers(token);
    return others.empty() ? token.GetText() : others[static_cast<std::size_t>(DrawIndexFor(token, static_cast<int>(others.size())))];
}

GroupMenu CSynonymList::GetGroupMenu(int position, int slot) const
{
    const CSynonymGroup* group = GetGroup(position);
    return group ? group->BuildMenu(slot) : GroupMenu();
}

// --- changes ---------------------------------------------------------------

void CSynonymList::AddWordToGroup(int position, const std::string& word)
{
    MarkChanged();
    if (IsValidPosition(position))
        m_synonymGroups[static_cast<std::size_t>(position)]->AddMember(word);
}

void CSynonymList::RemoveWordFromGroup(int position, const std::string& word)
{
    MarkChanged();
    if (IsValidPosition(position))
        m_synonymGroups[static_cast<std::size_t>(position)]->RemoveMember(word);
}

void CSynonymList::NewGroupWithWord(const std::string& word)
{
    auto group = std::make_unique<CSynonymGroup>();
    // The word becomes the head word of a group placed at the end, at position GetCount() before
    // the append.
    group->AddMember(word);
    AppendGroup(std::move(group));
    MarkChanged();
}

bool CSynonymList::NewGroup()
{
    MarkChanged();
    auto group = std::make_unique<CSynonymGroup>();
    // A fresh group has no members; on cancel, an empty result or no editor, nothing is appended.
    if (!group->Edit(m_pGroupEditor))
        return false;
    AppendGroup(std::move(group));
    return true;
}

bool CSynonymList::EditGroup(int position)
{
    MarkChanged();
    if (!IsValidPosition(position))
        return false;
    return m_synonymGroups[static_cast<std::size_t>(position)]->Edit(m_pGroupEditor);
}

void CSynonymList::DeleteGroup(int position)
{
    MarkChanged();
    if (!IsValidPosition(position))
        return;
    m_synonymGroups.erase(m_synonymGroups.begin() + position);
    // Groups after the erased one move down by one and are renumbered, so every position again
    // equals the group's index.
    for (int p = position; p < GetCount(); ++p)
        m_synonymGroups[static_cast<std::size_t>(p)]->SetPosition(p);
}

void CSynonymList::DeleteAll()
{
    // Clear also drops the marks, and MarkChanged then flags the emptied list changed; the file
    // name stays.
    Clear();
    MarkChanged();
}
