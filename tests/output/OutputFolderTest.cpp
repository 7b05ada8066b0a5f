/*
 * Tests for PrepareOutputFolder, which makes a missing output folder and its parents, and
 * CheckOutputFolder, which must give the same verdict and reason without making anything. A
 * failure reason is the system's error text, and OutputFolderMessage wraps it into the message
 * shown to the user. A folder under a regular file, or under a folder the user cannot write to, is
 * refused.
 */
#include "output/OutputFolder.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

TEST(OutputFolder, MissingFoldersAreMadeAndNothingIsLeftInThem)
{
    TempFolder folder;
    // A nested missing folder, a path ending in doubled slashes, and a path ending in ".".
    for (const std::string& path : {folder.File("new/deeper"), folder.File("slashes//"), folder.File(".")}) {
        std::string reason = "untouched";
        EXPECT_TRUE(PrepareOutputFolder(path, reason)) << path;
        // On success the reason argument is left as the caller passed it.
        EXPECT_EQ(reason, "untouched");
        EXPECT_TRUE(fs::is_directory(path)) << path;
    }
    EXPECT_TRUE(fs::is_empty(folder.File("new/deeper")));
}

TEST(OutputFolder, WhatIsNoWritableFolderIsRefusedWithTheReason)
{
    TempFolder folder;
    const std::string file = folder.Write("plain.txt", "x");
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {file, "Not a directory"},
        {file + "/out", "Not a directory"},
        {file + "/out/deeper/", "Not a directory"},
    };
    for (const auto& c : cases) {
        std::string reason;
        EXPECT_FALSE(PrepareOutputFolder(c.path, reason)) << c.path;
        EXPECT_EQ(reason, c.reason) << c.path;
    }
    // The refused paths leave the blocking file's contents as they were.
    EXPECT_EQ(ReadBytes(file), "x");
}

TEST(OutputFolder, CheckGivesPreparesAnswerAndMakesNothing)
{
    TempFolder folder;
    const std::string file = folder.Write("plain.txt", "x");
    const std::string kept = folder.File("kept");
    fs::create_directory(kept);
    const struct {
        std::string path;
        bool good;
    } cases[] = {
        {kept, true},
        {kept + "/", true},
        {folder.File("new/deeper"), true},
        {file, false},
        {file + "/out", false},
        {file + "/out/deeper/", false},
    };
    std::vector<std::string> checked;
    for (const auto& c : cases) {
        // emplace_back gives each case a fresh, empty reason string, which checked.back() then
        // reads; the list keeps the reasons in case order for the comparison below.
        EXPECT_EQ(CheckOutputFolder(c.path, checked.emplace_back()), c.good) << c.path;
        EXPECT_EQ(OutputFolderMessage(c.path, checked.back()),
                  "Cannot write to the output folder " + c.path + ": " + checked.back());
    }
    // Checking a missing nested path must not create any part of it.
    EXPECT_FALSE(Exists(folder.File("new")));
    EXPECT_TRUE(fs::is_empty(kept));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        std::string prepared;
        // Prepare now runs on the same paths in the same order and must agree with Check on both
        // the result and the reason; this loop does create "new/deeper".
        EXPECT_EQ(PrepareOutputFolder(cases[i].path, prepared), cases[i].good) << cases[i].path;
        EXPECT_EQ(checked[i], prepared) << cases[i].path;
    }
}

TEST(OutputFolder, CheckRefusesAFolderThatCannotBeMadeUnderAReadOnlyOne)
{
    // Root ignores the folder's permissions, so the refusal could not happen.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write into any folder";
    TempFolder folder;
    const std::string locked = folder.File("locked");
    fs::create_directory(locked);
    // Read and search only: the folder can be entered but nothing can be made in it.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    std::string checked;
    std::string prepared;
    EXPECT_FALSE(CheckOutputFolder(locked + "/out", checked));
    EXPECT_FALSE(PrepareOutputFolder(locked + "/out", prepared));
    EXPECT_EQ(checked, prepared);
    // Write permission is restored so the temporary folder can be removed afterwards.
    fs::permissions(locked, fs::perms::owner_all);
}
