// quillmere-cli's figures (--report) and spintax (--spintax-input,
// --format spintax), run as a separate process.
#include "CliProcess.h"
#include "CsvReader.h"
#include "TestSupport.h"
#include "text/SpintaxText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Args = std::vector<std::string>;
using Words = std::vector<std::string>;
using Files = std::map<std::string, std::string>;

// Each line groups four interchangeable words split by '/', with CRLF endings. Run writes this
// text as list.txt on every call, and the usage-error test checks that the file still holds
// exactly these bytes afterwards.
const std::string SYNONYMS = "quick/fast/rapid/swift\r\n"
                             "big/large/huge/vast\r\n"
                             "happy/glad/cheerful/merry\r\n"
                             "garden/yard/plot/lawn\r\n";

// A title, then 30 sentences with 120 words the list knows.
std::string Article(const std::string& title)
{
    // The title is followed by a blank line. Sentences with i = 5, 11, 17, 23 and 29 end their
    // paragraph with a blank line, and the rest are joined by a space, so the text has five
    // paragraphs of six sentences. Each sentence has 8 words.
    std::string text = title + "\r\n\r\n";
    for (int i = 0; i < 30; ++i)
        text += (i % 6 == 5) ? "The quick dog saw the big happy garden.\r\n\r\n" : "The quick dog saw the big happy garden. ";
    return text;
}

// The runs of letters, as written.
Words WordsOf(const std::string& text)
{
    // Only ASCII letters build a word. Digits, apostrophes, hyphens and backslashes split words,
    // so "don't" yields "don" and "t". No word is ever empty.
    Words words;
    std::string current;
    for (const char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            current += c;
        } else if (!current.empty()) {
            words.push_back(current);
            current.clear();
        }
    }
    // This flushes a word that runs to the very end of the text with no separator after it.
    if (!current.empty())
        words.push_back(current);
    return words;
}

// This is ASCII only: adding 32 maps 'A'..'Z' onto 'a'..'z', and every other byte is left as it
// is.
std::string Lower(std::string text)
{
    for (char& c : text)
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    return text;
}

// Jaccard over the sets of 4-word runs, lower-cased: the figure worked out
// without the program's hashing.
double Resemblance(const Words& a, const Words& b)
{
    // Runs of four consecutive words are joined by single spaces. A text with fewer than four
    // words gives an empty set. Writing i + 4 <= size avoids the unsigned wrap that size - 3 would
    // cause.
    const auto shingles = [](const Words& words) {
        std::set<std::string> set;
        for (std::size_t i = 0; i + 4 <= words.size(); ++i)
            set.insert(Lower(words[i] + " " + words[i + 1] + " " + words[i + 2] + " " + words[i + 3]));
        return set;
    };
    const auto sa = shingles(a);
    const auto sb = shingles(b);
    std::size_t shared = 0;
    for (const auto& s : sa)
        shared += sb.count(s);
    // The denominator is the union size, |A| + |B| - shared. Identical texts give shared == |A| ==
    // |B|, so the result is exactly 1.0, which the level-zero test expects to see as "1.000".
    return static_cast<double>(shared) / static_cast<double>(sa.size() + sb.size() - shared);
}

// Words are compared position by position. A word counts as unchanged when it matches the input
// apart from the case of its first letter, so "Quick" against "quick" is unchanged while "quick"
// against "fast" is changed. A length mismatch is recorded as a failure, and only the common
// prefix is compared.
int ChangedWords(const Words& input, const Words& output)
{
    EXPECT_EQ(input.size(), output.size());
    int changed = 0;
    for (std::size_t i = 0; i < input.size() && i < output.size(); ++i) {
        const bool sameRest = input[i].substr(1) == output[i].substr(1);
        if (!sameRest || Lower(input[i].substr(0, 1)) != Lower(output[i].substr(0, 1)))
            ++changed;
    }
    return changed;
}

// "%.*f" takes its precision from the argument, so Fixed(24.69, 1) gives "24.7". Percentages use 1
// decimal and resemblances use 3, matching the report's columns.
std::string Fixed(double value, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Each test gets a fresh temporary folder. Inputs go under in/, while output folders, report files
// and list.txt sit beside it at the root.
class Workspace
{
public:
    // The folder must exist up front, because In() with no name passes the folder itself to the
    // program as its input argument.
    Workspace() { fs::create_directory(m_root.Path() / "in"); }

    std::string In(const std::string& name = "") const { return m_root.File("in/" + name); }
    std::string Root(const std::string& name) const { return m_root.File(name); }
    std::string AddInput(const std::string& name, const std::string& bytes) const
    {
        return m_root.Write("in/" + name, bytes);
    }

    // Runs on the input folder into the folder output, with the test list.
    CliResult Run(Args options, const std::string& output = "out") const
    {
        // The caller's options come first, then the synonym option, the input folder and the
        // output folder. list.txt is rewritten on every run.
        options.insert(options.end(), {"--synonyms", m_root.Write("list.txt", SYNONYMS), In(), Root(output)});
        return RunCli(options);
    }

    Files Outputs(const std::string& output = "out") const
    {
        Files files;
        std::error_code ec;
        // The error_code overload makes a missing output folder give an empty map instead of
        // throwing. Only top-level entries are read.
        for (const auto& entry : fs::directory_iterator(Root(output), ec))
            files[entry.path().filename().string()] = ReadBytes(entry.path().string());
        return files;
    }

    std::vector<std::vector<std::string>> Report(const std::string& name) const
    {
        const auto records = ReadCsv(ReadBytes(Root(name)));
        // A CSV that fails to parse records a failure showing the raw file. It then returns no
        // rows, so the caller's size assertion stops the test.
        EXPECT_TRUE(records.has_value()) << ReadBytes(Root(name));
        return records.value_or(std::vector<std::vector<std::string>>{});
    }

private:
    TempFolder m_root;
};

const std::vector<std::string> HEADER = {"input", "output", "words", "changed words", "changed %",
                                         "resemblance to input", "highest resemblance to another copy"};

} // namespace

// --- --report ------------------------------------------------------------------

TEST(CliReport, FiguresMatchTheOutputsAndChangeNothingElse)
{
    Workspace space;
    const std::string input = space.AddInput("news.txt", Article("Garden News Today"));
    space.AddInput("plain.txt", "Nothing here is known.\r\n");
    // A fixed seed makes both runs choose the same words, so their outputs can be compared byte
    // for byte.
    const Args options = {"-l", "5", "-c", "3", "--seed", "11"};
    Args withReport = options;
    withReport.insert(withReport.end(), {"--report", space.Root("report.csv")});

    // The same options run without --report into a separate folder, so any difference between the
    // runs comes from measuring alone.
    const CliResult plain = space.Run(options, "plain-run");
    const CliResult measured = space.Run(withReport, "out");
    EXPECT_EQ(measured.exitCode, 1); // plain.txt has no known word
    EXPECT_EQ(plain.exitCode, 1);
    // Measuring changes neither the outputs nor the results list.
    EXPECT_EQ(space.Outputs("out"), space.Outputs("plain-run"));
    std::string listed = plain.out;
    // The results list names output paths. Replacing the 9-character folder name "plain-run" lets
    // the two listings be compared.
    for (std::size_t at; (at = listed.find("plain-run")) != std::string::npos;)
        listed.replace(at, 9, "out");
    EXPECT_EQ(measured.out, listed);

    const auto report = space.Report("report.csv");
    // plain.txt fails, so it contributes no row.
    ASSERT_EQ(report.size(), 4u); // the header, three copies of news.txt, none of plain.txt
    EXPECT_EQ(report[0], HEADER);
    const Words inputWords = WordsOf(ReadBytes(input));
    std::vector<Words> copies;
    for (int k = 1; k <= 3; ++k)
        copies.push_back(WordsOf(ReadBytes(space.Root("out/news (copy #" + std::to_string(k) + ").txt"))));
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k + 1);
        // Row 0 is the header, so copy k sits in row k + 1.
        const auto& row = report[static_cast<std::size_t>(k) + 1];
        ASSERT_EQ(row.size(), 7u);
        EXPECT_EQ(row[0], input);
        EXPECT_EQ(row[1], space.Root("out/news (copy #" + std::to_string(k + 1) + ").txt"));
        // Every expected figure is recomputed from the files on disk, independently of the
        // program.
        const int changed = ChangedWords(inputWords, copies[static_cast<std::size_t>(k)]);
        EXPECT_GT(changed, 0);
        EXPECT_EQ(row[2], std::to_string(inputWords.size()));
        EXPECT_EQ(row[3], std::to_string(changed));
        // With the 243 words of this article (3 title words + 30 × 8), 60 changed words give 100 ×
        // 60 / 243 = 24.69..., written "24.7".
        EXPECT_EQ(row[4], Fixed(100.0 * changed / static_cast<double>(inputWords.size()), 1));
        EXPECT_EQ(row[5], Fixed(Resemblance(inputWords, copies[static_cast<std::size_t>(k)]), 3));
        // Only the two other copies count. Starting from 0 is enough because a resemblance is
        // never negative.
        double highest = 0;
        for (int other = 0; other < 3; ++other) {
            if (other != k)
                highest = std::max(highest, Resemblance(copies[static_cast<std::size_t>(k)],
                                                        copies[static_cast<std::size_t>(other)]));
        }
        EXPECT_EQ(row[6], Fixed(highest, 3));
    }
    // One summary line: the mean share of changed words and the lowest.
    double sum = 0;
    // 101 is above any percentage, so the first copy always sets lowest. The strict < keeps the
    // earliest copy on ties.
    double lowest = 101;
    std::string lowestName;
    for (int k = 0; k < 3; ++k) {
        const double percent = 100.0 * ChangedWords(inputWords, copies[static_cast<std::size_t>(k)]) /
                               static_cast<double>(inputWords.size());
        sum += percent;
        if (percent < lowest) {
            lowest = percent;
            lowestName = "news (copy #" + std::to_string(k + 1) + ").txt";
        }
    }
    // The exit code 1 and this line both come from plain.txt. The summary line is appended only in
    // the measured run.
    const std::string reason =
        "quillmere-cli: " + space.In("plain.txt") + ": the input holds no word the synonym list knows\n";
    EXPECT_EQ(measured.err, reason + "quillmere-cli: changed words: " + Fixed(sum / 3, 1) +
                                "% a copy on average, lowest " + Fixed(lowest, 1) + "% (" + lowestName + ")\n");
    EXPECT_EQ(plain.err, reason);
}

TEST(CliReport, LevelZeroCopiesAreUnchangedAndQuietDropsTheSummary)
{
    Workspace space;
    space.AddInput("a.txt", Article("Title"));
    // Level 0 changes no word, so both copies equal the input. Every percentage is 0.0, and both
    // resemblances are 1.000.
    const CliResult loud = space.Run({"-l", "0", "-c", "2", "--report", space.Root("r.csv")});
    EXPECT_EQ(loud.exitCode, 0);
    EXPECT_EQ(loud.err, "quillmere-cli: changed words: 0.0% a copy on average, lowest 0.0% (a (copy #1).txt)\n");
    const auto report = space.Report("r.csv");
    ASSERT_EQ(report.size(), 3u);
    // "Title" plus 30 × 8 sentence words gives 241.
    const std::string words = std::to_string(WordsOf(Article("Title")).size());
    EXPECT_EQ(report[1], (std::vector<std::string>{space.In("a.txt"), space.Root("out/a (copy #1).txt"), words, "0",
                                                   "0.0", "1.000", "1.000"}));

    // Without -c the report holds a single copy row. -q drops the summary line from stderr.
    const CliResult quiet = space.Run({"-q", "-l", "0", "--report", space.Root("q.csv")});
    EXPECT_EQ(quiet.exitCode, 0);
    EXPECT_EQ(quiet.err, "");
    const auto single = space.Report("q.csv");
    ASSERT_EQ(single.size(), 2u);
    EXPECT_EQ(single[1][6], ""); // no other copy to resemble
}

// The report is checked before anything is written: one that would take
// the place of an input, of an output of the run or of the synonym file,
// or that cannot be written where it is asked for, is a usage error.
TEST(CliReport, ReportThatCannotBeWrittenIsAUsageError)
{
    Workspace space;
    const std::string article = Article("Title");
    const std::string input = space.AddInput("a.txt", article);
    // "../plain" lands as a regular file at the root, so a report path through it fails with "Not
    // a directory".
    const std::string file = space.AddInput("../plain", "x");
    // The link points at the input, so a report named by the link must be caught as replacing that
    // input.
    fs::create_symlink(input, space.Root("link.csv"));
    // This builds the message prefix shared by the five collision cases.
    const auto replace = [](const std::string& report) { return "The report " + report + " would replace "; };
    const struct
    {
        std::string report;
        std::string error;
    } cases[] = {
        {input, replace(input) + "the input '" + space.In("a.txt") + "'"},
        {space.Root("in/../in/a.txt"), replace(space.Root("in/../in/a.txt")) + "the input '" + space.In("a.txt") + "'"},
        {space.Root("link.csv"), replace(space.Root("link.csv")) + "the input '" + space.In("a.txt") + "'"},
        {space.Root("out/a.txt"),
         replace(space.Root("out/a.txt")) + "the output '" + space.Root("out/a.txt") + "' of the input '" + input + "'"},
        {space.Root("list.txt"), replace(space.Root("list.txt")) + "the synonym file '" + space.Root("list.txt") + "'"},
        {space.Root("missing/r.csv"),
         "cannot write the report file '" + space.Root("missing/r.csv") + "': No such file or directory"},
        {file + "/r.csv", "cannot write the report file '" + file + "/r.csv': Not a directory"},
        {space.Root("in"), "cannot write the report file '" + space.Root("in") + "': Is a directory"},
    };
    // Each case must exit 2 with empty stdout. It must also leave no trace: no output file, and
    // the input and synonym list unchanged.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        const CliResult result = space.Run({"--report", c.report});
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "quillmere-cli: " + c.error + "\n");
        EXPECT_FALSE(fs::exists(space.Root("out/a.txt")));
        EXPECT_EQ(ReadBytes(input), article);
        EXPECT_EQ(ReadBytes(space.Root("list.txt")), SYNONYMS);
    }
}

// --- --spintax-input -----------------------------------------------------------

TEST(CliSpintaxInput, SameSeedGivesTheSameExpansionsAndEachCopyItsOwn)
{
    Workspace space;
    // The title's group has two choices. In the file, each sentence has a nested group and an
    // escaped pair of braces.
    std::string text = "{Good|Fine} Title\r\n\r\n";
    for (int i = 0; i < 40; ++i)
        text += "The {dog|{cat|bird}} saw a quick garden {today|\\{now\\}}. ";
    space.AddInput("a.txt", text);
    const auto run = [&](const std::string& seed, const std::string& output) {
        // Level 0 leaves words alone, so only the spintax expansion varies between copies.
        const CliResult result = space.Run({"--spintax-input", "-l", "0", "-c", "4", "--seed", seed}, output);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return space.Outputs(output);
    };
    const Files first = run("3", "first");
    // The same seed into another folder gives identical files, and a different seed gives
    // different ones.
    EXPECT_EQ(first, run("3", "second"));
    EXPECT_NE(first, run("4", "other"));

    ASSERT_EQ(first.size(), 4u);
    std::set<std::string> distinct;
    for (const auto& [name, bytes] : first) {
        SCOPED_TRACE(name);
        distinct.insert(bytes);
        EXPECT_TRUE(bytes.starts_with("Good Title\r\n") || bytes.starts_with("Fine Title\r\n")) << bytes;
        EXPECT_EQ(bytes.find('|'), std::string::npos);
        const Words words = WordsOf(bytes);
        // Every sentence took one of its alternatives: 2 + 40 x 7 words.
        ASSERT_EQ(words.size(), 2u + 40 * 7);
        // i steps one sentence at a time. Offset 1 is the nested choice, and offset 6 is the last
        // choice.
        for (std::size_t i = 2; i < words.size(); i += 7) {
            EXPECT_TRUE(words[i + 1] == "dog" || words[i + 1] == "cat" || words[i + 1] == "bird") << words[i + 1];
            EXPECT_TRUE(words[i + 6] == "today" || words[i + 6] == "now") << words[i + 6];
        }
        // An escaped brace is plain text in the expansion.
        EXPECT_NE(bytes.find("{now}"), std::string::npos);
    }
    // All four copies differ, so each copy draws its own expansion rather than reusing one.
    EXPECT_EQ(distinct.size(), 4u); // each copy expanded anew
}

TEST(CliSpintaxInput, WithoutTheOptionBracesAreText)
{
    Workspace space;
    space.AddInput("a.txt", "Title\r\n\r\nThe {quick|fast} garden.\r\n");
    const CliResult result = space.Run({"-l", "0"});
    EXPECT_EQ(result.exitCode, 0);
    // Without --spintax-input the braces reach the output as plain text.
    EXPECT_NE(space.Outputs().at("a.txt").find("{quick"), std::string::npos);
}

// --- --format spintax ----------------------------------------------------------

TEST(CliSpintaxOutput, OneFilePerInputWhoseFirstChoicesAreTheTextOutput)
{
    Workspace space;
    space.AddInput("a.txt", Article("Garden News"));
    // b.txt holds literal braces, a bar and a backslash, which the spintax output has to escape.
    space.AddInput("b.txt", "Odd {text} | with \\ marks\r\n\r\nA big garden, see http://x.com/{a}|b now.\r\n");
    space.AddInput("plain.txt", "Nothing here is known.\r\n");
    // Even with -c 3, each input gets one .spintax.txt file. plain.txt is listed as failed under
    // its spintax name, yet no file is written for it.
    const CliResult spun = space.Run({"-f", "spintax", "-c", "3", "-l", "4", "--header", "Top {x}"}, "spun");
    EXPECT_EQ(spun.exitCode, 1);
    EXPECT_EQ(spun.out, "Processed files:\ndone   :" + space.Root("spun/a.spintax.txt") + "\ndone   :" +
                            space.Root("spun/b.spintax.txt") + "\nfailed :" + space.Root("spun/plain.spintax.txt") +
                            "\n");
    const Files files = space.Outputs("spun");
    ASSERT_EQ(files.size(), 2u); // the copies do not apply

    // The reference run is at level 0, so its text is the unchanged input with the header added.
    const CliResult plain = space.Run({"-l", "0", "--header", "Top {x}"}, "plain");
    const Files texts = space.Outputs("plain");
    // The first alternative of every group is the original word, as "{quick|fast|rapid|swift}"
    // shows. Expanding only first choices therefore rebuilds the plain output.
    EXPECT_EQ(CSpintaxText(files.at("a.spintax.txt")).ExpandFirstChoices(), texts.at("a.txt"));
    EXPECT_EQ(CSpintaxText(files.at("b.spintax.txt")).ExpandFirstChoices(), texts.at("b.txt"));
    EXPECT_NE(files.at("a.spintax.txt").find("{quick|fast|rapid|swift}"), std::string::npos);
    // The header's braces are escaped too, so they stay text when expanded.
    EXPECT_NE(files.at("b.spintax.txt").find("Top \\{x\\}"), std::string::npos);
    EXPECT_NE(files.at("b.spintax.txt").find("http://x.com/\\{a\\}\\|b"), std::string::npos);
}
