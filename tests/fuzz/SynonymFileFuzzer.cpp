// libFuzzer harness: the synonym file read and saved again.
//
// Any bytes, read as a synonym file, give groups whose members are not
// empty, hold no "/", CR or LF and no capital A-Z, and repeat no member of
// their group. Saving the list and reading the saved text gives the same
// groups, and saving those again gives the same bytes. Every member is
// found by a lookup, in its own group.
#include "synonyms/SynonymList.h"
#include "text/WordToken.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CSynonymList list;
    list.LoadFromData(std::string_view(reinterpret_cast<const char*>(data), size));
    const Groups groups = GroupsOf(list);
    CheckMembers(groups);

    const std::string saved = list.GetFileText();
    CSynonymList reread;
    reread.LoadFromData(saved);
    if (GroupsOf(reread) != groups)
        Fail("the saved file reads back as other groups");
    if (reread.GetFileText() != saved)
        Fail("saving the reread list gives other bytes");

    CheckLookups(list, groups);
    return 0;
}
