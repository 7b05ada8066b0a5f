/*
 * Checks CBackgroundWriter, which accepts file writes through Write and reports their failures
 * later into a RecordingMessages sink. FinishInput closes one input's group of writes, so
 * ReportFailuresBefore can report up to a given input index while ReportAllFailures reports the
 * rest. The tests expect two more things: destroying the writer still completes a queued write,
 * and a failed write leaves the earlier file in place with no extra file beside it.
 */
#include "engine/BackgroundWriter.h"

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
        // The reads right after this call expect every queued write to be complete once it
        // returns.
        writer.ReportAllFailures(messages);
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(ReadBytes(folder.File("f" + std::to_string(i))), std::string(1000 + i, 'x'));
        // No report follows this write, so the check after the block relies on the writer's
        // destruction completing it.
        writer.Write(folder.File("last"), "written before the writer goes");
    }
    EXPECT_EQ(ReadBytes(folder.File("last")), "written before the writer goes");
    EXPECT_TRUE(messages.shown.empty());
}

TEST(BackgroundWriter, FailuresAreReportedForTheInputsAskedFor)
{
    TempFolder folder;
    // A regular file named plain stands where a folder is needed, so creating out.txt under it
    // fails with ENOTDIR.
    const std::string blocked = folder.Write("plain", "x") + "/out.txt";
    RecordingMessages messages;
    CBackgroundWriter writer;

    writer.Write(blocked, "input 0");
    writer.FinishInput();
    writer.Write(folder.File("fine.txt"), "input 1");
    writer.Write(blocked, "input 1 again");
    writer.FinishInput();

    // Index 0 covers no earlier input, so nothing is shown; index 1 then reports the single
    // failure of input 0.
    writer.ReportFailuresBefore(0, messages);
    EXPECT_TRUE(messages.shown.empty());
    const std::string failure = "Error CreateFile code=" + std::to_string(ENOTDIR);
    writer.ReportFailuresBefore(1, messages);
    EXPECT_EQ(messages.shown, (std::vector<std::string>{failure}));
    // Only input 1's failure is added, so the list ends with two entries rather than repeating
    // input 0's.
    writer.ReportAllFailures(messages);
    EXPECT_EQ(messages.shown, (std::vector<std::string>{failure, failure}));
    EXPECT_EQ(ReadBytes(folder.File("fine.txt")), "input 1");
}

// A write that the full disk cuts short leaves the earlier output as it was.
TEST(BackgroundWriter, FailedWriteKeepsTheEarlierFile)
{
    TempFolder folder;
    const std::string earlier = folder.Write("out.htm", "earlier run");
    RecordingMessages messages;
    {
        CBackgroundWriter writer;
        // The 64 KiB write is far larger than the 1024 set here, so it is cut short.
        FileSizeLimit fullDisk(1024);
        writer.Write(earlier, std::string(64 * 1024, 'x'));
        writer.ReportAllFailures(messages);
    }
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(ReadBytes(earlier), "earlier run");
    // A single entry means the failed write left no partial or temporary file next to out.htm.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}
