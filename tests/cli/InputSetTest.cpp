/*
 * Tests CInputSet: the order of entries, which names count as articles, what reading a folder or a
 * single file gives, and how trailing slashes are handled.
 */
#include "cli/InputSet.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Entry names in the order GetEntries holds them.
std::vector<std::string> NamesOf(const CInputSet& inputs)
{
    std::vector<std::string> names;
    for (const auto& entry : inputs.GetEntries())
        names.push_back(entry.name);
    return names;
}

TEST(InputSet, ListOrderLowersAToZThenComparesRawBytes)
{
    // "_" (0x5F) sorts before the lowered letters but after the raw
    // capitals; bytes above 0x7F sort after "z".
    const std::vector<std::string> expected = {
        "_a.txt", "A.txt", "a.TXT", "a.txt", "ab.txt", "B.txt", "b.txt", "zz.txt", "\xC3\xA9.txt",
    };
    // Names equal once lowered fall back to raw bytes, so "A.txt" comes before "a.TXT" and that
    // before "a.txt"; the list is reversed first so the sort must move every name.
    std::vector<std::string> names = expected;
    std::reverse(names.begin(), names.end());
    std::sort(names.begin(), names.end(), CInputSet::ComesBefore);
    EXPECT_EQ(names, expected);
}

TEST(InputSet, ArticleNamesEndInTxtAnyCase)
{
    for (const char* name : {"a.txt", "A.TXT", "b.Txt", ".txt", "x y.tXt"})
        EXPECT_TRUE(CInputSet::IsArticleName(name)) << name;
    for (const char* name : {"a.text", "a.txt.bak", "txt", "atxt", "a.tx", ""})
        EXPECT_FALSE(CInputSet::IsArticleName(name)) << name;
}

TEST(InputSet, FolderGivesItsOwnTxtEntriesButFoldersWithPathsBelowOneSlash)
{
    TempFolder folder;
    folder.Write("b.txt", "b");
    folder.Write("A.TXT", "a");
    folder.Write("c.text", "c");
    std::filesystem::create_directory(folder.Path() / "d.txt");
    folder.Write("d.txt/inner.txt", "inner");
    // A folder named d.txt and a link to it are left out, while the broken link c.txt and the link
    // n.txt to a device are listed anyway.
    std::filesystem::create_directory_symlink(folder.Path() / "d.txt", folder.Path() / "e.txt");
    // Inputs that will fail, each with its reason.
    std::filesystem::create_symlink(folder.Path() / "nowhere", folder.Path() / "c.txt");
    std::filesystem::create_symlink("/dev/null", folder.Path() / "n.txt");

    CInputSet inputs;
    std::string error;
    // The doubled slash after the folder still gives paths with one slash, as the last check
    // shows.
    ASSERT_TRUE(inputs.Read(folder.Path().string() + "//", error)) << error;
    EXPECT_TRUE(inputs.IsMultipleFiles());
    EXPECT_EQ(NamesOf(inputs), (std::vector<std::string>{"A.TXT", "b.txt", "c.txt", "n.txt"}));
    EXPECT_EQ(inputs.GetEntries()[1].path, folder.Path().string() + "/b.txt");
}

TEST(InputSet, FileGivesSingleFileModeAndMissingInputIsRefused)
{
    TempFolder folder;
    const std::string file = folder.Write("readme.text", "x");
    CInputSet inputs;
    std::string error;
    // A single file is taken whatever its name ends in.
    ASSERT_TRUE(inputs.Read(file, error));
    EXPECT_FALSE(inputs.IsMultipleFiles());
    EXPECT_EQ(NamesOf(inputs), (std::vector<std::string>{"readme.text"}));
    EXPECT_EQ(inputs.GetEntries()[0].path, file);

    EXPECT_FALSE(inputs.Read(folder.File("missing.txt"), error));
    EXPECT_NE(error.find("cannot find INPUT"), std::string::npos) << error;
    EXPECT_FALSE(inputs.Read("/dev/null", error));
    EXPECT_NE(error.find("neither a regular file nor a folder"), std::string::npos) << error;
}

TEST(InputSet, TrailingSlashesBecomeExactlyOne)
{
    EXPECT_EQ(CInputSet::WithOneTrailingSlash("out"), "out/");
    EXPECT_EQ(CInputSet::WithOneTrailingSlash("out///"), "out/");
    // The root stays "/" rather than becoming empty.
    EXPECT_EQ(CInputSet::WithOneTrailingSlash("/"), "/");
}

} // namespace
