/*
 * Tests CFiguresReport: how Field and Row quote, a whole report read back with the tests' own
 * ReadCsv, Open refusing paths it cannot create, and the file appearing only at Close. The last
 * test checks ReadCsv itself.
 */
#include "cli/FiguresReport.h"

#include "CsvReader.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Records = std::vector<std::vector<std::string>>;

// An empty toEarlier is a copy with no earlier copy to compare with.
CopyFigures Copy(const std::string& output, int words, int changed, double toInput, std::vector<double> toEarlier)
{
    CopyFigures figures;
    figures.output = output;
    figures.words = words;
    figures.changedWords = changed;
    figures.resemblanceToInput = toInput;
    figures.resemblanceToEarlier = std::move(toEarlier);
    return figures;
}

} // namespace

TEST(FiguresReport, FieldsAreQuotedOnlyWhenTheyMustBe)
{
    EXPECT_EQ(CFiguresReport::Field("plain text"), "plain text");
    EXPECT_EQ(CFiguresReport::Field(""), "");
    EXPECT_EQ(CFiguresReport::Field("a,b"), "\"a,b\"");
    EXPECT_EQ(CFiguresReport::Field("say \"hi\""), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(CFiguresReport::Field("two\r\nlines"), "\"two\r\nlines\"");
    EXPECT_EQ(CFiguresReport::Field("lf\nonly"), "\"lf\nonly\"");
    // An empty last field stays empty, so the row ends in a comma before CR LF.
    EXPECT_EQ(CFiguresReport::Row({"a", "b,c", ""}), "a,\"b,c\",\r\n");
}

TEST(FiguresReport, ReadsBackAsCsvWithOneRowPerCopy)
{
    TempFolder folder;
    CFiguresReport report;
    std::string error;
    ASSERT_TRUE(report.Open(folder.File("report.csv"), error)) << error;
    // The input name holds a comma, quotes and CR LF, so it reads back as one field only if
    // quoted.
    const std::string oddInput = "in/odd, \"name\"\r\nhere.txt";
    report.AddInput(oddInput, {
                                  Copy("out/odd (copy #1).txt", 200, 10, 0.8, {}),
                                  Copy("out/odd (copy #2).txt", 200, 19, 0.61234, {0.7}),
                              });
    report.AddInput("in/news.txt", {Copy("out/news.txt", 0, 0, 1.0, {})});
    // An input with no copies adds no row.
    report.AddInput("in/failed.txt", {});
    ASSERT_TRUE(report.Close(error)) << error;

    const auto records = ReadCsv(ReadBytes(folder.File("report.csv")));
    ASSERT_TRUE(records.has_value());
    // Changed % is changed words over words with one decimal: 10/200 gives 5.0, 19/200 gives 9.5,
    // and 0 words gives 0.0. Resemblance has three decimals, so 0.61234 shows 0.612. Copy #1 also
    // shows 0.700, the figure copy #2 had against it, and a lone copy leaves the column empty.
    const Records expected = {
        {"input", "output", "words", "changed words", "changed %", "resemblance to input",
         "highest resemblance to another copy"},
        {oddInput, "out/odd (copy #1).txt", "200", "10", "5.0", "0.800", "0.700"},
        {oddInput, "out/odd (copy #2).txt", "200", "19", "9.5", "0.612", "0.700"},
        {"in/news.txt", "out/news.txt", "0", "0", "0.0", "1.000", ""},
    };
    EXPECT_EQ(*records, expected);
    // The average of 5.0, 9.5 and 0.0 is 4.83, shown as 4.8; the lowest names the file without its
    // folder.
    EXPECT_EQ(report.GetSummary().Line(), "changed words: 4.8% a copy on average, lowest 0.0% (news.txt)");
}

TEST(FiguresReport, FileThatCannotBeCreatedIsRefused)
{
    TempFolder folder;
    const std::string file = folder.Write("plain", "x");
    // Cases are a path below a plain file, one in a missing folder, and the folder itself; error
    // gets the system's reason text.
    const struct {
        std::string path;
        const char* error;
    } cases[] = {
        {file + "/report.csv", "Not a directory"},
        {folder.File("missing/report.csv"), "No such file or directory"},
        {folder.Path().string(), "Is a directory"},
    };
    for (const auto& c : cases) {
        CFiguresReport report;
        std::string error;
        EXPECT_FALSE(report.Open(c.path, error)) << c.path;
        EXPECT_EQ(error, c.error) << c.path;
    }
    // Only "plain" is left: a refused Open creates nothing.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1); // nothing left behind
}

// The report is written when the run ends: until then an earlier report
// is left whole, and a run cut short leaves nothing half written.
TEST(FiguresReport, NothingIsWrittenBeforeTheEnd)
{
    TempFolder folder;
    const std::string earlier = folder.Write("report.csv", "earlier\r\n");
    CFiguresReport report;
    std::string error;
    ASSERT_TRUE(report.Open(earlier, error)) << error;
    report.AddInput("in/a.txt", {Copy("out/a.txt", 10, 1, 0.9, {})});
    EXPECT_EQ(ReadBytes(earlier), "earlier\r\n");
    // Still one entry: before Close nothing new shows in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    ASSERT_TRUE(report.Close(error)) << error;
    EXPECT_TRUE(ReadBytes(earlier).starts_with("input,output,"));

    {
        // Leaves scope without Close, as a run cut short would.
        CFiguresReport cutShort;
        ASSERT_TRUE(cutShort.Open(folder.File("new.csv"), error)) << error;
        cutShort.AddInput("in/a.txt", {Copy("out/a.txt", 10, 1, 0.9, {})});
    }
    EXPECT_FALSE(Exists(folder.File("new.csv")));
}

TEST(CsvReader, RefusesTextThatBreaksTheFormat)
{
    EXPECT_EQ(ReadCsv("a,b\r\n"), (Records{{"a", "b"}}));
    // A doubled quote inside quotes, then an empty last field.
    EXPECT_EQ(ReadCsv("\"a\"\"\",\r\n"), (Records{{"a\"", ""}}));
    EXPECT_EQ(ReadCsv(""), Records{});
    EXPECT_EQ(ReadCsv("a,b\n"), std::nullopt);      // LF alone ends no record
    EXPECT_EQ(ReadCsv("a\"b\r\n"), std::nullopt);   // a quote inside a plain field
    EXPECT_EQ(ReadCsv("\"open\r\n"), std::nullopt); // no closing quote
    EXPECT_EQ(ReadCsv("a,b"), std::nullopt);        // the last record's CR LF is missing
}
