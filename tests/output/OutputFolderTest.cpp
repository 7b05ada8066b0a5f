#include "output/OutputFolder.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

TEST(OutputFolder, MissingFoldersAreMadeAndNothingIsLeftInThem)
{
    TempFolder folder;
    for (const std::string& path : {folder.File("new/deeper"), folder.File("slashes//"), folder.File(".")}) {
        std::string reason = "untouched";
        EXPECT_TRUE(PrepareOutputFolder(path, reason)) << path;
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
    EXPECT_EQ(ReadBytes(file), "x");
}
