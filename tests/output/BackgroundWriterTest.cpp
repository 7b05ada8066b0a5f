/*
 * Tests for CBackgroundWriter, which takes whole files to write and reports failed writes later.
 * Files handed over must be on disk once ReportAllFailures returns or once the writer is
 * destroyed. FinishInput closes one input's group of writes, and the report calls return the
 * numbers of inputs that had a failure while listing one message per failed file. A write cut
 * short by a size limit must leave the earlier file untouched and no stray file beside it.
 */
#include "output/BackgroundWriter.h"

#include "FileSizeLimit.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

TEST(BackgroundWriter, WritesEveryFileHandedOver)
{
    TempFolder folder;
    RecordingMessages messages;
    {
        CBackgroundWriter writer(1);
        for (int i = 0; i < 20; ++i)
            writer.Write(folder.File("f" + std::to_string(i)), std::string(1000 + i, 'x'));
        // The files are read back only after this call, so the test relies on it returning only
        // once every write handed over so far has finished.
        writer.ReportAllFailures(messages);
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(ReadBytes(folder.File("f" + std::to_string(i))), std::string(1000 + i, 'x'));
        // This file is checked after the scope ends, so the writer's destructor must finish writes
        // still pending.
        writer.Write(folder.File("last"), "written before the writer goes");
    }
    EXPECT_EQ(ReadBytes(folder.File("last")), "written before the writer goes");
    EXPECT_TRUE(messages.shown.empty());
}

TEST(BackgroundWriter, FailuresAreReportedForTheInputsAskedFor)
{
    TempFolder folder;
    // A path under a regular file, so writing to it fails with "Not a directory".
    const std::string blocked = folder.Write("plain", "x") + "/out.txt";
    RecordingMessages messages;
    CBackgroundWriter writer;

    writer.Write(blocked, "input 0");
    // Each FinishInput ends one input: the writes so far count as input 0, the next ones as input
    // 1, then input 2.
    writer.FinishInput();
    writer.Write(folder.File("fine.txt"), "input 1");
    writer.FinishInput();
    writer.Write(folder.File("fine2.txt"), "input 2");
    writer.Write(blocked, "input 2 again");
    writer.Write(blocked, "input 2 once more");
    writer.FinishInput();

    // Bound 0 covers no input, so nothing is reported yet.
    EXPECT_EQ(writer.ReportFailuresBefore(0, messages), std::vector<int>{});
    EXPECT_TRUE(messages.shown.empty());
    const std::string failure = "Cannot write " + blocked + ": Not a directory";
    EXPECT_EQ(writer.ReportFailuresBefore(2, messages), std::vector<int>{0});
    EXPECT_EQ(messages.shown, (std::vector<std::string>{failure}));
    // Each input once, however many of its files failed.
    EXPECT_EQ(writer.ReportAllFailures(messages), std::vector<int>{2});
    // Input 0 is not reported a second time; the two new messages are input 2's two failed files,
    // while its number is returned once.
    EXPECT_EQ(messages.shown, (std::vector<std::string>{failure, failure, failure}));
    EXPECT_EQ(ReadBytes(folder.File("fine.txt")), "input 1");
}

TEST(BackgroundWriter, FailureMessageNamesTheFileAndTheReasonInWords)
{
    EXPECT_EQ(CBackgroundWriter::FailureMessage("/out/a (copy #2).htm", ENOSPC),
              "Cannot write /out/a (copy #2).htm: No space left on device");
    EXPECT_EQ(CBackgroundWriter::FailureMessage("/out/a.htm", EACCES), "Cannot write /out/a.htm: Permission denied");
    // An error number of 0 gets a fixed reason instead of a system message.
    EXPECT_EQ(CBackgroundWriter::FailureMessage("/out/a.htm", 0), "Cannot write /out/a.htm: the write did not complete");
}

// A write that the full disk cuts short leaves the earlier output as it was.
TEST(BackgroundWriter, FailedWriteKeepsTheEarlierFile)
{
    TempFolder folder;
    const std::string earlier = folder.Write("out.htm", "earlier run");
    RecordingMessages messages;
    {
        CBackgroundWriter writer;
        FileSizeLimit fullDisk(1024);
        // 65,536 bytes against a 1,024-byte limit, so the write cannot complete.
        writer.Write(earlier, std::string(64 * 1024, 'x'));
        writer.ReportAllFailures(messages);
    }
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Cannot write " + earlier + ": File too large"});
    EXPECT_EQ(ReadBytes(earlier), "earlier run");
    // A single entry left in the folder: the failed write leaves no partial or temporary file
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}
