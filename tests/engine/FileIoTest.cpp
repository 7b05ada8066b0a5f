/*
 * Checks the FileIo helpers. ReadWholeFile returns the exact bytes of a regular file and an empty
 * result for a missing path or a folder. WriteWholeFile returns a WriteResult that names the
 * failing stage and its errno. ReplaceFileAtomically swaps in new contents, keeps permissions,
 * writes through a symlink, and leaves no extra file whether it succeeds or is refused.
 */
#include "engine/FileIo.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

namespace fs = std::filesystem;

TEST(FileIo, ReadsWholeRegularFilesOnly)
{
    TempFolder folder;
    // Six bytes, including a NUL, CR LF and a high byte; the explicit length keeps the NUL from
    // ending the string early.
    const std::string bytes("a\0b\r\n\xFF", 6);
    EXPECT_EQ(FileIo::ReadWholeFile(folder.Write("f.bin", bytes)), bytes);
    EXPECT_EQ(FileIo::ReadWholeFile(folder.Write("empty", "")), std::string());
    EXPECT_FALSE(FileIo::ReadWholeFile(folder.File("missing")));
    // A folder path is refused rather than read.
    EXPECT_FALSE(FileIo::ReadWholeFile(folder.Path().string()));
}

TEST(FileIo, WriteReportsTheFailingStep)
{
    TempFolder folder;
    const auto ok = FileIo::WriteWholeFile(folder.File("out.txt"), "text");
    EXPECT_TRUE(ok);
    EXPECT_EQ(ReadBytes(folder.File("out.txt")), "text");

    // Using a regular file as the parent folder makes creation fail at the CreateFailed stage with
    // ENOTDIR.
    const auto notCreated = FileIo::WriteWholeFile(folder.Write("plain", "x") + "/out.txt", "text");
    EXPECT_EQ(notCreated.stage, FileIo::WriteResult::CreateFailed);
    EXPECT_EQ(notCreated.errorCode, ENOTDIR);
}

TEST(FileIo, AtomicReplaceKeepsPermissionsAndLeavesNothingBehind)
{
    TempFolder folder;
    const std::string path = folder.Write("list.txt", "old");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(FileIo::ReplaceFileAtomically(path, "new content"));
    EXPECT_EQ(ReadBytes(path), "new content");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Exactly one entry in the folder means no temporary file was left beside list.txt.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);

    // A path that does not exist yet is created, and empty content is accepted.
    EXPECT_TRUE(FileIo::ReplaceFileAtomically(folder.File("fresh.txt"), ""));
    EXPECT_EQ(ReadBytes(folder.File("fresh.txt")), "");
}

TEST(FileIo, AtomicReplaceWritesThroughALink)
{
    TempFolder folder;
    const std::string real = folder.Write("real.txt", "old");
    const std::string link = folder.File("link.txt");
    fs::create_symlink(real, link);
    ASSERT_TRUE(FileIo::ReplaceFileAtomically(link, "new"));
    // The link itself survives as a link, while its target receives the new bytes.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(real), "new");
}

TEST(FileIo, AtomicReplaceRefusesWhatItCannotReplace)
{
    TempFolder folder;
    EXPECT_FALSE(FileIo::ReplaceFileAtomically(folder.Write("plain", "x") + "/list.txt", "data"));
    fs::create_directory(folder.File("sub"));
    EXPECT_FALSE(FileIo::ReplaceFileAtomically(folder.File("sub"), "data"));
    EXPECT_TRUE(fs::is_directory(folder.File("sub")));
    // Only plain and sub remain, so neither refused attempt left anything behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 2);
}
