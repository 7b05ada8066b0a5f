// The built-in default synonym list: it loads through LoadDefault with the
// list's own parse, it is the repository's data file byte for byte, and its
// format holds (line ends, lower-case members, at least two members a group).

#include "TestSupport.h"
#include "synonyms/DefaultSynonyms.h"
#include "synonyms/SynonymGroup.h"
#include "synonyms/SynonymList.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The file's lines, split at CR LF only.
std::vector<std::string> SplitCrLf(std::string_view data)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = data.find("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(data.substr(start));
            return lines;
        }
        lines.emplace_back(data.substr(start, end - start));
        start = end + 2;
    }
}

bool IsListMemberText(const std::string& member)
{
    if (member.empty())
        return false;
    for (const char c : member) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte > 0x7e)
            return false; // control characters (CR, LF, tab) and non-ASCII
        if (c == '/' || c == '~' || (c >= 'A' && c <= 'Z'))
            return false;
    }
    return true;
}

} // namespace

TEST(DefaultList, LoadsThroughLoadDefault)
{
    CSynonymList list;
    EXPECT_TRUE(list.LoadDefault());
    EXPECT_GT(list.GetCount(), 0);
    EXPECT_TRUE(list.IsChanged());
}

TEST(DefaultList, EmbeddedBytesAreTheRepositoryFile)
{
    const std::string file = ReadBytes(QUILLMERE_DEFAULT_LIST);
    ASSERT_FALSE(file.empty());
    EXPECT_TRUE(DefaultSynonymData() == std::string_view(file));
}

TEST(DefaultList, LinesEndWithCrLfExceptTheLast)
{
    const std::string_view data = DefaultSynonymData();
    ASSERT_FALSE(data.empty());
    EXPECT_NE(data.back(), '\n');
    EXPECT_NE(data.back(), '\r');
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (data[i] == '\r') {
            ASSERT_LT(i + 1, data.size()) << "CR at the very end";
            EXPECT_EQ(data[i + 1], '\n') << "CR without LF at byte " << i;
        } else if (data[i] == '\n') {
            ASSERT_GT(i, 0u);
            EXPECT_EQ(data[i - 1], '\r') << "LF without CR at byte " << i;
        }
    }
}

// A line with its members' marks ("kids~i") taken off.
std::string WithoutMarks(const std::string& line)
{
    std::string bare;
    bool inMarks = false;
    for (const char c : line) {
        if (c == '~')
            inMarks = true;
        else if (c == '/')
            inMarks = false;
        if (!inMarks)
            bare += c;
    }
    return bare;
}

TEST(DefaultList, EveryLineIsOneGroupAsWritten)
{
    CSynonymList list;
    list.LoadDefault();
    const std::vector<std::string> lines = SplitCrLf(DefaultSynonymData());
    ASSERT_EQ(static_cast<int>(lines.size()), list.GetCount());
    for (int i = 0; i < list.GetCount(); ++i) {
        // The parse keeps every member in order: no empty, repeated or
        // upper-case members that it would drop or change.
        EXPECT_EQ(list.GetGroupLine(i), WithoutMarks(lines[static_cast<std::size_t>(i)])) << "line " << i + 1;
    }
}

TEST(DefaultList, MembersAreLowerCaseAsciiWithoutSeparators)
{
    CSynonymList list;
    list.LoadDefault();
    for (int i = 0; i < list.GetCount(); ++i) {
        const CSynonymGroup* group = list.GetGroup(i);
        ASSERT_NE(group, nullptr);
        EXPECT_GE(group->GetMemberCount(), 2) << "group " << i + 1;
        for (const std::string& member : group->GetMembers()) {
            EXPECT_TRUE(IsListMemberText(member)) << "group " << i + 1 << ": '" << member << "'";
            EXPECT_EQ(member.front() == ' ' || member.back() == ' ', false)
                << "group " << i + 1 << ": '" << member << "'";
        }
    }
}
