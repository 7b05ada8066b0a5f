/*
 * Checks CProcessingRun. Begin prepares a run from ProcessingOptions, then each input goes through
 * ProcessInput or ProcessInputContent and is written to a name built by OutputNameOf. Static
 * helpers format result lines, recognise blank text and build the InsertList. The run shares the
 * global g_hyperlinks table with earlier loading, so tests clear it first. Template draws are
 * seeded so that a generated header can be rebuilt for comparison.
 */
#include "engine/ProcessingRun.h"

#include "TestSupport.h"
#include "engine/ExceptionList.h"
#include "engine/HyperlinkTable.h"
#include "engine/Inserts.h"
#include "engine/ParagraphTemplates.h"
#include "synonyms/SynonymList.h"

#include <gtest/gtest.h>

TEST(ProcessingRun, OutputNameReplacesTheLastThreeCharacters)
{
    EXPECT_EQ(CProcessingRun::OutputNameOf("/out/", "news.txt", "*.htm"), "/out/news.htm");
    // Exactly three characters are cut whatever the ending: readme.text keeps readme.t and gains
    // htm. A name shorter than three, such as ab, leaves only the new ending.
    EXPECT_EQ(CProcessingRun::OutputNameOf("/out/", "readme.text", "*.htm"), "/out/readme.thtm");
    EXPECT_EQ(CProcessingRun::OutputNameOf("/out/", "a.TXT", "*.php"), "/out/a.php");
    EXPECT_EQ(CProcessingRun::OutputNameOf("/out/", "ab", "*.txt"), "/out/txt");
}

TEST(ProcessingRun, ResultLinesAndBlankTexts)
{
    // The status word is padded so the colon falls in the same column for both results.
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
    // The three section slots come first: the header text because it is switched on, an empty
    // middle because it is off though typed, and an empty footer. Then come the blocks that are
    // not empty; the whitespace-only one is kept.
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
    // Begin changed the caller's options, emptying the blank header so that a template is
    // generated in its place.
    EXPECT_EQ(options.m_strHeader, "");
    EXPECT_EQ(run.GetHeaderLine(), 0);

    SeedTemplateDraw(3);
    const std::string a = folder.Write("a.txt", "Quick start");
    const std::string b = folder.Write("b.txt", "Nothing known");
    EXPECT_TRUE(run.ProcessInput(a, CProcessingRun::OutputNameOf(folder.Path().string() + "/", "a.txt", "*.htm")));
    // b.txt has no word the list knows, so it fails and nothing is written for it.
    EXPECT_FALSE(run.ProcessInput(b, CProcessingRun::OutputNameOf(folder.Path().string() + "/", "b.txt", "*.htm")));

    SeedTemplateDraw(3);
    // Reseeding with 3 replays the first draw, which belongs to a.txt, the first input processed.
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
    // After the first input the table holds the kept link plus the two from a.txt.
    EXPECT_EQ(g_hyperlinks.GetCount(), 3);
    EXPECT_TRUE(run.ProcessInputContent("quick http://b.example/1", out + "b.txt"));
    // Starting the next input dropped a.txt's links but kept the one added before Begin.
    ASSERT_EQ(g_hyperlinks.GetCount(), 2);
    EXPECT_EQ(g_hyperlinks.Get(0), "http://kept.example/0");
    EXPECT_EQ(g_hyperlinks.Get(1), "http://b.example/1");
    EXPECT_EQ(ReadBytes(out + "a.txt"), "quick http://a.example/1 http://a.example/2");
    EXPECT_EQ(ReadBytes(out + "b.txt"), "quick http://b.example/1");
    ClearHyperlinks();
}
