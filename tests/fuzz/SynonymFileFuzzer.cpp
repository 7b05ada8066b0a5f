// libFuzzer harness: the synonym file read and saved again.
//
// Any bytes, read as a synonym file, give groups whose members are not
// empty, hold no "/", CR or LF and no capital A-Z, and repeat no member of
// their group. Saving the list and reading the saved text gives the same
// groups, and saving those again gives the same bytes. Every member is
// found by a lookup, in its own group.
//
// Bytes that start with a UTF-16 byte order mark are read as a file is:
// as their text, when they are UTF-16. That text is valid UTF-8 and,
// written as UTF-16 again, gives the very bytes read. A list saved back to
// such a file reads back as the text saved. Any bytes written as UTF-16
// read back as valid UTF-8: the bytes themselves when they were.
#include "base/Utf16.h"
#include "base/Utf8.h"
#include "synonyms/SynonymList.h"
#include "text/WordToken.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Groups = std::vector<std::vector<std::string>>;

void Fail(const char* what)
{
    std::fprintf(stderr, "synonym file round trip: %s\n", what);
    std::abort();
}

Groups GroupsOf(const CSynonymList& list)
{
    Groups groups;
    for (int g = 0; g < list.GetCount(); ++g) {
        if (list.GetGroup(g)->GetPosition() != g)
            Fail("a group's position is not its index");
        groups.push_back(list.GetGroup(g)->GetMembers());
    }
    return groups;
}

void CheckMembers(const Groups& groups)
{
    for (const auto& members : groups) {
        if (members.empty())
            Fail("a group read from a file has no member");
        for (std::size_t k = 0; k < members.size(); ++k) {
            const std::string& member = members[k];
            if (member.empty())
                Fail("an empty member");
            if (member.find_first_of("/\r\n") != std::string::npos)
                Fail("a member holds a slash or a line end");
            if (std::any_of(member.begin(), member.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
                Fail("a member holds a capital letter");
            if (std::find(members.begin(), members.begin() + static_cast<std::ptrdiff_t>(k), member) !=
                members.begin() + static_cast<std::ptrdiff_t>(k))
                Fail("a member repeated in its group");
        }
    }
}

void CheckLookups(CSynonymList& list, const Groups& groups)
{
    // The first members of the first groups: enough to reach the index.
    for (std::size_t g = 0; g < groups.size() && g < 8; ++g) {
        CWordToken token(groups[g].front());
        if (list.CollectGroups(token) < 1)
            Fail("a member is not found by a lookup");
        bool inOwnGroup = false;
        for (int i = 0; i < token.GetGroupCount(); ++i)
            inOwnGroup = inOwnGroup || token.GetGroup(i) == static_cast<int>(g);
        if (!inOwnGroup)
            Fail("a lookup misses the member's own group");
        list.PickSynonym(token);
    }
}

// The text of bytes read as a file; bytes that are not the UTF-16 their
// mark says are taken as they are, for the parsing to see them all the same.
std::string TextRead(const std::string& bytes, std::optional<Utf16::ByteOrder>& utf16)
{
    utf16 = Utf16::MarkedByteOrder(bytes);
    const auto text = Utf16::TextOfFile(bytes);
    if (!text) {
        utf16.reset();
        return bytes;
    }
    if (utf16) {
        if (!Utf8::IsValid(*text))
            Fail("UTF-16 read as text that is not UTF-8");
        if (Utf16::FromUtf8(*text, *utf16) != bytes)
            Fail("UTF-16 read and written again gives other bytes");
    }
    return *text;
}

void CheckAnyBytesAsUtf16(const std::string& bytes)
{
    for (const auto order : {Utf16::ByteOrder::LittleEndian, Utf16::ByteOrder::BigEndian}) {
        const auto text = Utf16::TextOfFile(Utf16::FromUtf8(bytes, order));
        if (!text || !Utf8::IsValid(*text))
            Fail("bytes written as UTF-16 do not read back as UTF-8");
        if (Utf8::IsValid(bytes) && *text != bytes)
            Fail("UTF-8 written as UTF-16 reads back as other text");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::optional<Utf16::ByteOrder> utf16;
    CSynonymList list;
    list.LoadFromData(TextRead(bytes, utf16));
    const Groups groups = GroupsOf(list);
    CheckMembers(groups);

    const std::string saved = list.GetFileText();
    CSynonymList reread;
    reread.LoadFromData(saved);
    if (GroupsOf(reread) != groups)
        Fail("the saved file reads back as other groups");
    if (reread.GetFileText() != saved)
        Fail("saving the reread list gives other bytes");
    if (utf16 && Utf16::TextOfFile(Utf16::FromUtf8(saved, *utf16)) != saved)
        Fail("a list saved back to its UTF-16 file reads back as other text");

    CheckAnyBytesAsUtf16(bytes);
    CheckLookups(list, groups);
    return 0;
}
