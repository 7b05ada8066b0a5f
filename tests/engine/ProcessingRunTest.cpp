#include "engine/ProcessingRun.h"

#include "TestSupport.h"
#include "engine/ExceptionList.h"
#include "engine/HyperlinkTable.h"
#include "engine/Inserts.h"
#include "engine/ParagraphTemplates.h"
#include "synonyms/SynonymList.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(ProcessingRun, OutputNameReplacesTheLastThreeCharacters)
{
    EXPECT_EQ(CProcessingRun::OutputNameOf("/out/", "news.txt", "*.htm"), "/out/news.htm");
    EXPECT_EQ(CProcessingRun::OutputNameOf("/out/", "readme.text", "*.htm"), "/out/readme.thtm");
    EXPECT_EQ(CProcessingRun::OutputNameOf("/out/", "a.TXT", "*.php"), "/out/a.php");
    EXPECT_EQ(CProcessingRun::OutputNameOf("/out/", "ab", "*.txt"), "/out/txt");
}

TEST(ProcessingRun, FolderAndNameAreJoinedByExactlyOneSlash)
{
    for (const char* folder : {"/home/me/out5", "/home/me/out5/", "/home/me/out5///"})
        EXPECT_EQ(CProcessingRun::OutputNameOf(folder, "01-cooking.txt", "*.htm"), "/home/me/out5/01-cooking.htm")
            << folder;
    EXPECT_EQ(CProcessingRun::JoinedToFolder("/", "a.txt"), "/a.txt");
    EXPECT_EQ(CProcessingRun::JoinedToFolder("", "a.txt"), "a.txt");
    EXPECT_EQ(CProcessingRun::JoinedToFolder("in", "a.txt"), "in/a.txt");
}

TEST(ProcessingRun, ResultLinesAndBlankTexts)
{
    EXPECT_EQ(CProcessingRun::ResultLine(true, "/out/a.php"), "done   :/out/a.php");
    EXPECT_EQ(CProcessingRun::ResultLine(false, "/out/a.php"), "failed :/out/a.php");
    EXPECT_TRUE(CProcessingRun::IsBlank(""));
    EXPECT_TRUE(CProcessingRun::IsBlank(" \t\r\n\v\f"));
    EXPECT_FALSE(CProcessingRun::IsBlank("  x "));
}

TEST(ProcessingRun, InsertListHoldsSwitchedOnSectionsAndNonEmptyBlocks)
{
    ProcessingOptions options;
    options.m_bHeader = true;
    options.m_strHeader = "Head";
    options.m_strMiddle = "not switched on";
    options.m_bFooter = true;
    options.m_strText = {"", "  ", "", "Block\r\nline", ""};
    EXPECT_EQ(CProcessingRun::BuildInsertList(options), (InsertList{"Head", "", "", "  ", "Block\r\nline"}));
}

TEST(ProcessingRun, BlankHeaderIsStoredEmptyAndGeneratedForEveryInput)
{
    ClearHyperlinks();
    TempFolder folder;
    CSynonymList synonyms;
    synonyms.LoadFromData("quick/fast");
    CExceptionList ignore;
    RecordingMessages messages;

    ProcessingOptions options;
    options.m_bHeader = true;
    options.m_strHeader = "   \r\n ";
    options.m_strKeyword = "garden";
    options.m_nLevel = 0;
    CProcessingRun run(&synonyms, &ignore, &messages);
    run.Begin(options);
    EXPECT_EQ(options.m_strHeader, "");
    EXPECT_EQ(run.GetHeaderLine(), 0);

    SeedTemplateDraw(3);
    const std::string a = folder.Write("a.txt", "Quick start");
    const std::string b = folder.Write("b.txt", "Nothing known");
    EXPECT_TRUE(run.ProcessInput(a, CProcessingRun::OutputNameOf(folder.Path().string() + "/", "a.txt", "*.htm")));
    EXPECT_FALSE(run.ProcessInput(b, CProcessingRun::OutputNameOf(folder.Path().string() + "/", "b.txt", "*.htm")));

    SeedTemplateDraw(3);
    const std::string header = FillTemplate(HeaderTemplates()[DrawTemplateNumber() % TEMPLATES_PER_SECTION], "garden");
    EXPECT_EQ(ReadBytes(folder.File("a.htm")),
              "<html><head></head><body>" + header + "<h2> Quick start</body></html>");
    EXPECT_FALSE(Exists(folder.File("b.htm")));
    EXPECT_TRUE(messages.shown.empty());
}

// Links of the articles loaded before the run (the manual-edit ones) stay;
// every input of the run starts right after them.
TEST(ProcessingRun, EveryInputStartsAfterTheLinksKeptFromBefore)
{
    ClearHyperlinks();
    g_hyperlinks.Add("http://kept.example/0");
    TempFolder folder;
    CSynonymList synonyms;
    synonyms.LoadFromData("quick/fast");
    CExceptionList ignore;
    ProcessingOptions options;
    options.m_nLevel = 0;
    CProcessingRun run(&synonyms, &ignore, nullptr);
    run.Begin(options);
    const std::string out = folder.Path().string() + "/";
    EXPECT_TRUE(run.ProcessInput(folder.Write("a.txt", "quick http://a.example/1 http://a.example/2"), out + "a.txt"));
    EXPECT_EQ(g_hyperlinks.GetCount(), 3);
    EXPECT_TRUE(run.ProcessInputContent("quick http://b.example/1", out + "b.txt"));
    ASSERT_EQ(g_hyperlinks.GetCount(), 2);
    EXPECT_EQ(g_hyperlinks.Get(0), "http://kept.example/0");
    EXPECT_EQ(g_hyperlinks.Get(1), "http://b.example/1");
    EXPECT_EQ(ReadBytes(out + "a.txt"), "quick http://a.example/1 http://a.example/2");
    EXPECT_EQ(ReadBytes(out + "b.txt"), "quick http://b.example/1");
    ClearHyperlinks();
}

// An edited article was made with the editor's messages; what goes wrong
// while a run writes it is the run's to report.
TEST(ProcessingRun, EditedArticleReportsItsFailedWriteToTheRun)
{
    TempFolder folder;
    RecordingMessages editorMessages;
    RecordingMessages runMessages;
    CArticleProcessor edited(nullptr, nullptr, &editorMessages);
    edited.LoadText("Edited words.");
    const std::string blocked = folder.Write("plain", "x") + "/a.txt";

    ProcessingOptions options;
    CProcessingRun run(nullptr, nullptr, &runMessages);
    run.Begin(options);
    EXPECT_FALSE(run.WriteEditedInput(edited, blocked));
    EXPECT_EQ(runMessages.shown, (std::vector<std::string>{"Cannot write " + blocked + ": Not a directory"}));
    EXPECT_TRUE(editorMessages.shown.empty());

    EXPECT_TRUE(run.WriteEditedInput(edited, folder.File("a.txt")));
    edited.Clear();
    EXPECT_EQ(edited.WriteOutput(folder.File("b.txt"), {"", "", ""}, 0), 0);
    EXPECT_EQ(editorMessages.shown, std::vector<std::string>{"wCnt<1"});
}

// The spintax format writes each input once, under its own name, whatever
// the level and copies; an edited article is written as spintax too.
TEST(ProcessingRun, SpintaxFormatWritesEachInputOnceAsSpintax)
{
    ClearHyperlinks();
    EXPECT_EQ(CProcessingRun::OutputNameOf("/out/", "news.txt", SPINTAX_FORMAT), "/out/news.spintax.txt");
    TempFolder folder;
    CSynonymList synonyms;
    synonyms.LoadFromData("big/large/huge");
    CExceptionList ignore;
    ProcessingOptions options;
    options.m_nLevel = 5;
    options.m_nCopies = 3;
    options.m_strFormat = SPINTAX_FORMAT;
    options.m_bFooter = true;
    options.m_strFooter = "Foot | note";
    CProcessingRun run(&synonyms, &ignore, nullptr);
    run.Begin(options);
    run.CollectFigures(true);
    const std::string out = folder.Path().string() + "/";
    EXPECT_TRUE(run.ProcessInput(folder.Write("a.txt", "A big house."), out + "a.spintax.txt"));
    EXPECT_TRUE(run.GetFigures().empty()); // no rewritten copy to measure
    EXPECT_FALSE(run.ProcessInputContent("Nothing known.", out + "b.spintax.txt"));

    CArticleProcessor edited(&synonyms, &ignore);
    edited.LoadText("A big house.");
    edited.BuildCandidates();
    edited.ReplaceWord(1, "huge");
    EXPECT_TRUE(run.WriteEditedInput(edited, out + "c.spintax.txt"));

    EXPECT_EQ(ReadBytes(out + "a.spintax.txt"), "A {big|large|huge} house.\r\n\r\nFoot \\| note\r\n\r\n");
    EXPECT_EQ(ReadBytes(out + "c.spintax.txt"), "A {huge|big|large} house.\r\n\r\nFoot \\| note\r\n\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 3);
}
