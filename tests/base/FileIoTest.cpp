/*
 * Tests FileIo's reading, writing and file-checking functions on real files in a TempFolder,
 * including symlinks, devices, named pipes and sparse files. Reads are expected to give an empty
 * optional for anything that is not a regular file or is above MAX_FILE_SIZE. Writes are expected
 * to report their failing stage and errno and to leave no partial or temporary file behind.
 * FileSizeLimit stands in for a full disk, and ReturnsWithoutWaitingOnAPipe guards every call that
 * could block opening a pipe.
 */
#include "base/FileIo.h"

#include "FileSizeLimit.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>

#include <sys/stat.h>

namespace fs = std::filesystem;

TEST(FileIo, ReadsWholeRegularFilesOnly)
{
    TempFolder folder;
    // The explicit length of 6 keeps the embedded NUL. The CR LF and 0xFF bytes would show any
    // text-mode translation.
    const std::string bytes("a\0b\r\n\xFF", 6);
    EXPECT_EQ(FileIo::ReadWholeFile(folder.Write("f.bin", bytes)), bytes);
    // An empty file gives an engaged empty string, which is kept apart from nullopt for a file
    // that could not be read.
    EXPECT_EQ(FileIo::ReadWholeFile(folder.Write("empty", "")), std::string());
    EXPECT_FALSE(FileIo::ReadWholeFile(folder.File("missing")));
    EXPECT_FALSE(FileIo::ReadWholeFile(folder.Path().string()));
}

TEST(FileIo, FirstLineEndsAtCrOrLf)
{
    TempFolder folder;
    // The line keeps its terminator, and a CR ends it even when an LF follows, so "one\r\ntwo"
    // yields "one\r".
    EXPECT_EQ(FileIo::ReadFirstLine(folder.Write("crlf", "one\r\ntwo")), "one\r");
    EXPECT_EQ(FileIo::ReadFirstLine(folder.Write("lf", "one\ntwo\r\n")), "one\n");
    EXPECT_EQ(FileIo::ReadFirstLine(folder.Write("cr", "one\rtwo\n")), "one\r");
    EXPECT_EQ(FileIo::ReadFirstLine(folder.Write("none", "just one")), "just one");
    const std::string longLine(100000, 'x');
    // The 100000-byte line checks that the line is not cut at some fixed length.
    EXPECT_EQ(FileIo::ReadFirstLine(folder.Write("long", longLine + "\nrest")), longLine + "\n");
    EXPECT_FALSE(FileIo::ReadFirstLine(folder.Path().string()));
}

// After a UTF-16 byte order mark the line ends at a CR or LF code unit,
// and comes as UTF-8.
TEST(FileIo, FirstLineOfUtf16IsItsText)
{
    using namespace std::string_literals;
    TempFolder folder;
    const struct {
        const char* what;
        std::string bytes;
        std::optional<std::string> line;
    } cases[] = {
        {"little endian", "\xFF\xFEO\0n\0\xE9\0\r\0\n\0t\0"s, "On\xC3\xA9\r"},
        {"big endian", "\xFE\xFF\0O\0n\0\xE9\0\n\0t"s, "On\xC3\xA9\n"},
        {"a unit holding a CR byte ends no line", "\xFF\xFE\x0D\x26\r\0"s, "\xE2\x98\x8D\r"},
        {"no line end", "\xFE\xFF\0O\0n"s, "On"},
        {"not the UTF-16 its mark says", "\xFF\xFEO\0\x3D\xD8\r\0"s, std::nullopt},
        {"no mark: its bytes", "O\0n\0\r\0"s, "O\0n\0\r"s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileIo::ReadFirstLine(folder.Write("utf16", c.bytes)), c.line) << c.what;
    // A line longer than one read.
    std::string units = "\xFF\xFE";
    for (int i = 0; i < 5000; ++i)
        units += "a\0"s;
    // Worked example: 5000 two-byte units, that is 10000 bytes after the mark, become 5000
    // one-byte UTF-8 characters followed by the LF.
    EXPECT_EQ(FileIo::ReadFirstLine(folder.Write("long", units + "\n\0x\0"s)), std::string(5000, 'a') + "\n");
}

TEST(FileIo, SameFileUnderOtherNames)
{
    TempFolder folder;
    const std::string file = folder.Write("a.txt", "a");
    fs::create_directory(folder.File("sub"));
    fs::create_symlink(file, folder.File("link.txt"));
    // Both "." and ".." components are resolved, and the symlink below is followed to its target.
    EXPECT_TRUE(FileIo::IsSameFile(file, folder.File("./sub/../a.txt")));
    EXPECT_TRUE(FileIo::IsSameFile(file, folder.File("link.txt")));
    // Paths that do not exist yet still compare equal once their path text is normalized.
    EXPECT_TRUE(FileIo::IsSameFile(folder.File("new.txt"), folder.File("sub/../new.txt"))); // neither exists yet
    EXPECT_FALSE(FileIo::IsSameFile(file, folder.Write("b.txt", "a")));
    // A name that differs only in letter case is expected to be another file.
    EXPECT_FALSE(FileIo::IsSameFile(file, folder.File("A.txt")));
}

TEST(FileIo, PipesAreRefusedWithoutWaitingForAWriter)
{
    TempFolder folder;
    // Both start engaged, so the later EXPECT_FALSE proves that each call set its result to
    // nullopt.
    std::optional<std::string> whole = "", firstLine = "";
    EXPECT_TRUE(ReturnsWithoutWaitingOnAPipe(folder.File("whole"),
                                             [&] { whole = FileIo::ReadWholeFile(folder.File("whole")); }));
    EXPECT_TRUE(ReturnsWithoutWaitingOnAPipe(folder.File("first"),
                                             [&] { firstLine = FileIo::ReadFirstLine(folder.File("first")); }));
    EXPECT_FALSE(whole);
    EXPECT_FALSE(firstLine);
}

// Why a file was not read, told without waiting on a pipe.
TEST(FileIo, WhyAFileWasNotReadIsToldFromWhatItIs)
{
    TempFolder folder;
    const std::string in = folder.Path().string() + "/";
    fs::create_directory(in + "folder");
    // The link is made before its target. The pipe itself only exists inside the
    // ReturnsWithoutWaitingOnAPipe call below.
    fs::create_symlink(in + "pipe", in + "pipe-link");
    fs::create_symlink("/dev/null", in + "device-link");
    fs::create_symlink(in + "nowhere", in + "dangling");
    const std::string plain = folder.Write("plain", "x");
    using Kind = FileIo::ReadFailure::Kind;
    const struct {
        std::string path;
        Kind kind;
        int errorCode;
        const char* fileType;
    } cases[] = {
        {in + "missing", Kind::SystemError, ENOENT, ""},
        {plain + "/below", Kind::SystemError, ENOTDIR, ""},
        {in + "folder", Kind::NotRegularFile, 0, "a folder"},
        {"/dev/null", Kind::NotRegularFile, 0, "a device"},
        {in + "pipe", Kind::NotRegularFile, 0, "a named pipe"},
        {in + "pipe-link", Kind::NotRegularFile, 0, "a link to a named pipe"},
        {in + "device-link", Kind::NotRegularFile, 0, "a link to a device"},
        {in + "dangling", Kind::NotRegularFile, 0, "a link to a missing file"},
    };
    // The loop runs inside the guard because the pipe exists only there, and a WhyUnreadable that
    // opened it would block.
    EXPECT_TRUE(ReturnsWithoutWaitingOnAPipe(in + "pipe", [&] {
        for (const auto& c : cases) {
            const FileIo::ReadFailure failure = FileIo::WhyUnreadable(c.path);
            EXPECT_EQ(failure.kind, c.kind) << c.path;
            EXPECT_EQ(failure.errorCode, c.errorCode) << c.path;
            EXPECT_EQ(failure.fileType, c.fileType) << c.path;
        }
    }));
}

// Whether a file could be written, found out before it is, without
// leaving anything behind.
TEST(FileIo, WhetherAFileCouldBeWrittenIsToldBeforehand)
{
    TempFolder folder;
    const std::string plain = folder.Write("plain", "x");
    fs::create_directory(folder.File("folder"));
    // ASSERT stops the test here, because the pipe case below depends on the pipe existing.
    ASSERT_EQ(::mkfifo(folder.File("pipe").c_str(), 0600), 0);
    const struct {
        std::string path;
        int error;
    } cases[] = {
        {folder.File("new.csv"), 0},
        {plain, 0},
        {"/dev/null", 0},
        {folder.File("missing/new.csv"), ENOENT},
        {plain + "/new.csv", ENOTDIR},
        {folder.File("folder"), EISDIR},
        {folder.File("pipe"), EINVAL},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileIo::WhyNotWritable(c.path), c.error) << c.path;
    EXPECT_EQ(ReadBytes(plain), "x");
    // The three entries are plain, folder and pipe, so the check neither made new.csv nor left a
    // probe file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 3);
}

// Beyond 1 GiB a file is not read at all (a sparse file takes no room).
TEST(FileIo, FilesAboveTheLimitAreNotRead)
{
    TempFolder folder;
    const std::string atLimit = folder.File("at-limit");
    const std::string above = folder.File("above");
    std::ofstream(atLimit, std::ios::binary).close();
    std::ofstream(above, std::ios::binary).close();
    // An empty file that is resized is sparse, so the test uses no real disk space. Exactly
    // MAX_FILE_SIZE is allowed, and one byte more is too large.
    fs::resize_file(atLimit, FileIo::MAX_FILE_SIZE);
    fs::resize_file(above, FileIo::MAX_FILE_SIZE + 1);
    EXPECT_FALSE(FileIo::IsTooLarge(atLimit));
    EXPECT_TRUE(FileIo::IsTooLarge(above));
    EXPECT_FALSE(FileIo::ReadWholeFile(above));
    EXPECT_FALSE(FileIo::ReadFirstLine(above));
    // A missing file is reported as not too large rather than as an error.
    EXPECT_FALSE(FileIo::IsTooLarge(folder.File("missing")));
}

// A write cut short (the disk is full) leaves the file as it was before and
// no temporary file beside it; a new file is not made at all.
TEST(FileIo, FailedWriteLeavesTheOldFileExactlyAsItWas)
{
    TempFolder folder;
    const std::string old = folder.Write("article.txt", "the article\r\n");
    const std::string big(64 * 1024, 'x');
    FileIo::WriteResult replaced, created;
    bool synced = true;
    {
        // The limit sits in its own scope so that the old limit and SIGXFSZ handler come back
        // before the checks and before TempFolder's cleanup. 64 KiB is 16 times the 4096-byte
        // limit.
        FileSizeLimit fullDisk(4096);
        replaced = FileIo::WriteWholeFile(old, big);
        created = FileIo::WriteWholeFile(folder.File("new.txt"), big);
        synced = FileIo::ReplaceFileAtomically(old, big);
    }
    EXPECT_EQ(replaced.stage, FileIo::WriteResult::WriteFailed);
    // EFBIG is the errno the file size limit causes.
    EXPECT_EQ(replaced.errorCode, EFBIG);
    EXPECT_EQ(created.stage, FileIo::WriteResult::WriteFailed);
    EXPECT_FALSE(synced);
    EXPECT_EQ(ReadBytes(old), "the article\r\n");
    // Only article.txt remains: new.txt was never made and no temporary file is left.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST(FileIo, WriteReplacesAFileKeepingItsPermissions)
{
    TempFolder folder;
    // The new content is shorter than the old, so a leftover tail would show if the file were not
    // cut to the new length.
    const std::string path = folder.Write("out.txt", "a longer old content");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(FileIo::WriteWholeFile(path, "new"));
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST(FileIo, WriteReportsTheFailingStep)
{
    TempFolder folder;
    const auto ok = FileIo::WriteWholeFile(folder.File("out.txt"), "text");
    EXPECT_TRUE(ok);
    EXPECT_EQ(ReadBytes(folder.File("out.txt")), "text");

    // Creating a file beneath a regular file fails at the create stage with ENOTDIR.
    const auto notCreated = FileIo::WriteWholeFile(folder.Write("plain", "x") + "/out.txt", "text");
    EXPECT_EQ(notCreated.stage, FileIo::WriteResult::CreateFailed);
    EXPECT_EQ(notCreated.errorCode, ENOTDIR);

    fs::create_directory(folder.File("sub"));
    const auto onAFolder = FileIo::WriteWholeFile(folder.File("sub"), "text");
    EXPECT_EQ(onAFolder.stage, FileIo::WriteResult::CreateFailed);
    EXPECT_EQ(onAFolder.errorCode, EISDIR);
    // The folder stays empty, so no temporary file was put inside it.
    EXPECT_TRUE(fs::is_empty(folder.File("sub")));
}

TEST(FileIo, AtomicReplaceKeepsPermissionsAndLeavesNothingBehind)
{
    TempFolder folder;
    const std::string path = folder.Write("list.txt", "old");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(FileIo::ReplaceFileAtomically(path, "new content"));
    EXPECT_EQ(ReadBytes(path), "new content");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);

    // A missing file is created, and empty content is accepted.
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
    // The link stays a link and the new content reaches its target.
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
    // Only plain and sub remain, so no temporary file is left after either refusal.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 2);
}
