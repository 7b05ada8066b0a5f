// The built quillmere-cli, run as a separate process on small fixtures.
#include "CliProcess.h"
#include "TestSupport.h"
#include "engine/Inserts.h"
#include "engine/ParagraphTemplates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Args = std::vector<std::string>;
using Names = std::vector<std::string>;

// A list of the tests' own, so that no test depends on the built-in one.
const std::string SYNONYMS = "quick/fast/rapid/swift\r\n"
                             "big/large/huge/vast\r\n"
                             "happy/glad/cheerful/merry\r\n"
                             "garden/yard/plot/lawn\r\n";

// A title line, then 40 sentences holding 160 words the list knows.
std::string Article(const std::string& title)
{
    std::string text = title + "\r\n\r\n";
    for (int i = 0; i < 40; ++i) {
        text += "The quick dog saw a big happy garden.";
        text += (i % 8 == 7) ? "\r\n\r\n" : " ";
    }
    return text;
}

const std::string NO_KNOWN_WORDS = "Plain Title\r\n\r\nNothing in here is on the list at all.\r\n";

// How often word occurs as a whole word, letter case ignored.
int CountWord(const std::string& text, const std::string& word)
{
    int count = 0;
    std::string current;
    const auto finish = [&] {
        if (current == word)
            ++count;
        current.clear();
    };
    for (const char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            current += static_cast<char>(c | 0x20);
        else
            finish();
    }
    finish();
    return count;
}

Names ListFolder(const std::string& folder)
{
    Names names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// An input folder, an output folder (not made yet) and the test list.
class Workspace
{
public:
    Workspace() { fs::create_directory(m_root.Path() / "in"); }

    std::string In(const std::string& name = "") const { return m_root.File("in/" + name); }
    std::string Out(const std::string& name = "") const { return m_root.File("out/" + name); }
    std::string Synonyms() const { return m_root.Write("list.txt", SYNONYMS); }
    std::string Root(const std::string& name) const { return m_root.File(name); }

    std::string AddInput(const std::string& name, const std::string& bytes) const
    {
        return m_root.Write("in/" + name, bytes);
    }

    // Runs on input (default: the input folder) into output (default: the
    // output folder), with the test list.
    CliResult Run(Args options, const std::string& input = "", const std::string& output = "") const
    {
        options.insert(options.end(), {"--synonyms", Synonyms(), input.empty() ? In() : input,
                                       output.empty() ? m_root.File("out") : output});
        return RunCli(options);
    }

    // The results list for these outputs, all in the output folder.
    std::string Results(const std::vector<std::pair<bool, std::string>>& lines) const
    {
        std::string text = "Processed files:\n";
        for (const auto& [done, name] : lines)
            text += (done ? "done   :" : "failed :") + Out(name) + "\n";
        return text;
    }

private:
    TempFolder m_root;
};

// --- results list and exit status --------------------------------------------

TEST(CliResults, EveryInputIsListedAndTheStatusTellsWhetherAllWereDone)
{
    const struct
    {
        const char* what;
        std::map<std::string, std::string> inputs;
        const char* single; // processed alone instead of the folder, when set
        std::vector<std::pair<bool, std::string>> lines;
        int exitCode;
        Names outputs;
        Names reasons; // "input: reason" on standard error, one for each failed input
    } cases[] = {
        {"all done", {{"one.txt", Article("One")}, {"two.txt", Article("Two")}}, nullptr,
         {{true, "one.txt"}, {true, "two.txt"}}, 0, {"one.txt", "two.txt"}, {}},
        {"empty and unknown-word inputs fail, the run goes on",
         {{"empty.txt", ""}, {"good.txt", Article("Good")}, {"plain.txt", NO_KNOWN_WORDS}}, nullptr,
         {{false, "empty.txt"}, {true, "good.txt"}, {false, "plain.txt"}}, 1, {"good.txt"},
         {"empty.txt: the input is empty", "plain.txt: the input holds no word the synonym list knows"}},
        {"folder without inputs", {{"notes.md", Article("Notes")}}, nullptr, {}, 0, {}, {}},
        {"single file done", {{"one.txt", Article("One")}}, "one.txt", {{true, "one.txt"}}, 0, {"one.txt"}, {}},
        {"single file failed", {{"plain.txt", NO_KNOWN_WORDS}}, "plain.txt", {{false, "plain.txt"}}, 1, {},
         {"plain.txt: the input holds no word the synonym list knows"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Workspace space;
        for (const auto& [name, bytes] : c.inputs)
            space.AddInput(name, bytes);
        const CliResult result = space.Run({"--level", "2"}, c.single ? space.In(c.single) : "");
        EXPECT_EQ(result.out, space.Results(c.lines));
        // The failed inputs' reasons, and no progress bar off a terminal.
        std::string reasons;
        for (const auto& reason : c.reasons)
            reasons += "quillmere-cli: " + space.In(reason) + "\n";
        EXPECT_EQ(result.err, reasons);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_EQ(ListFolder(space.Out()), c.outputs);
    }
}

TEST(CliResults, FolderTakesItsTxtFilesInListOrder)
{
    Workspace space;
    space.AddInput("c.text", Article("Gamma"));
    space.AddInput("B.TXT", Article("Beta"));
    space.AddInput("a.txt", Article("Alpha"));
    fs::create_directory(space.In("d.txt"));
    space.AddInput("d.txt/e.txt", Article("Inner"));

    const CliResult result = space.Run({});
    EXPECT_EQ(result.out, space.Results({{true, "a.txt"}, {true, "B.txt"}}));
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(ListFolder(space.Out()), (Names{"B.txt", "a.txt"}));
    EXPECT_TRUE(ReadBytes(space.Out("B.txt")).starts_with("Beta\r\n"));
}

// Two inputs whose outputs would have the same name: the first keeps it,
// the later one fails, says why, and writes nothing.
TEST(CliResults, NoOutputReplacesTheOutputOfAnotherInput)
{
    const struct
    {
        Args options;
        const char* listed;
        Names written;
        const char* blocked; // the later input's first output that is the first's
    } cases[] = {
        {{"-f", "htm"}, "x.htm", {"x.htm"}, "x.htm"},
        {{"-c", "2"}, "x.txt", {"x (copy #1).txt", "x (copy #2).txt"}, "x (copy #1).txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listed);
        Workspace space;
        space.AddInput("x.txt", Article("Omega"));
        space.AddInput("x.TXT", Article("Alpha")); // comes first: "T" is below "t"
        Args options = c.options;
        options.insert(options.end(), {"--level", "3"});
        const CliResult result = space.Run(options);
        EXPECT_EQ(result.out, space.Results({{true, c.listed}, {false, c.listed}}));
        EXPECT_EQ(result.err, "quillmere-cli: Cannot write " + space.Out(c.blocked) + ", the output of " +
                                  space.In("x.txt") + ": it is also the output of " + space.In("x.TXT") + "\n");
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(ListFolder(space.Out()), c.written);
        for (const auto& name : c.written) {
            EXPECT_NE(ReadBytes(space.Out(name)).find("Alpha"), std::string::npos) << name;
            EXPECT_EQ(ReadBytes(space.Out(name)).find("Omega"), std::string::npos) << name;
        }
    }
}

TEST(CliResults, UsageErrorsPrintNothingOnStdoutAndExitTwo)
{
    Workspace space;
    const std::string article = space.AddInput("news.txt", Article("News"));
    fs::create_directory(space.Root("list-folder"));
    const std::string emptyList = space.AddInput("../empty-list.txt", "");
    const std::string aFile = space.AddInput("../plain-file", "x");

    const struct
    {
        Args args;
        const char* errorHolds;
    } cases[] = {
        {{"--bogus", space.In(), space.Out()}, "unknown option '--bogus'"},
        {{"--level", "9", space.In(), space.Out()}, "--level: '9'"},
        {{"--copies=0", space.In(), space.Out()}, "--copies: '0'"},
        {{"--seed", "x", space.In(), space.Out()}, "--seed: 'x'"},
        {{"--format", "pdf", space.In(), space.Out()}, "--format: 'pdf'"},
        {{"--block=1", "--block=2", "--block=3", "--block=4", "--block=5", "--block=6", space.In(), space.Out()},
         "at most 5 text blocks"},
        {{space.In()}, "missing OUTPUT_DIR"},
        {{}, "missing INPUT"},
        {{space.In("missing.txt"), space.Out()}, "cannot find INPUT"},
        {{space.In(), aFile + "/out"}, "cannot use the output folder"},
        // A synonym file that cannot be loaded never falls back to the built-in list.
        {{"--synonyms", space.Root("missing-list.txt"), article, space.Out()}, "cannot load the synonym file"},
        {{"--synonyms", emptyList, article, space.Out()}, "cannot load the synonym file"},
        {{"--synonyms", space.Root("list-folder"), article, space.Out()}, "cannot load the synonym file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.errorHolds);
        const CliResult result = RunCli(c.args);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_TRUE(result.err.starts_with("quillmere-cli: ")) << result.err;
        EXPECT_NE(result.err.find(c.errorHolds), std::string::npos) << result.err;
        EXPECT_FALSE(Exists(space.Out()));
    }
}

TEST(CliResults, HelpAndVersionGoToStdout)
{
    const CliResult help = RunCli({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: quillmere-cli [OPTIONS] INPUT OUTPUT_DIR\n")) << help.out;
    EXPECT_EQ(help.err, "");

    const CliResult version = RunCli({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, std::string("quillmere-cli ") + QUILLMERE_VERSION + "\n");
}

// --- outputs -------------------------------------------------------------------

TEST(CliOutputs, OutputNamesAndCopiesFollowTheEngine)
{
    const struct
    {
        const char* input;
        Args options;
        const char* listed;
        Names written;
    } cases[] = {
        {"news.txt", {"-f", "htm"}, "news.htm", {"news.htm"}},
        {"readme.text", {"--format=htm"}, "readme.thtm", {"readme.thtm"}},
        {"news.txt", {"-c", "3", "-f", "php"}, "news.php",
         {"news (copy #1).php", "news (copy #2).php", "news (copy #3).php"}},
        {"Notes.TXT", {"--copies", "2"}, "Notes.txt", {"Notes (copy #1).txt", "Notes (copy #2).txt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        Workspace space;
        const std::string input = space.AddInput(c.input, Article("Title"));
        // A missing output folder is made, with its parents.
        const std::string output = space.Root("out/deeper/still");
        const CliResult result = space.Run(c.options, input, output);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.out, "Processed files:\ndone   :" + output + "/" + c.listed + "\n");
        EXPECT_EQ(ListFolder(output), c.written);
    }
}

TEST(CliOutputs, SameSeedGivesByteIdenticalOutputs)
{
    Workspace space;
    space.AddInput("a.txt", Article("First"));
    space.AddInput("b.txt", Article("Second"));
    // Generated paragraphs too: their template draw follows the seed.
    const Args options = {"-l", "5", "-c", "2", "-f", "htm", "--header", "", "--footer", " ", "-k", "yard"};
    const auto runWithSeed = [&](const std::string& seed, const std::string& output) {
        Args args = options;
        args.insert(args.end(), {"--seed", seed});
        EXPECT_EQ(space.Run(args, "", space.Root(output)).exitCode, 0);
        std::map<std::string, std::string> files;
        for (const auto& name : ListFolder(space.Root(output)))
            files[name] = ReadBytes(space.Root(output + "/" + name));
        return files;
    };

    const auto first = runWithSeed("7", "first");
    const auto second = runWithSeed("7", "second");
    const auto other = runWithSeed("8", "other");
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
    // The outputs are rewritten, not copies of the input.
    EXPECT_LT(CountWord(first.at("a (copy #1).htm"), "quick"), 40);
    // The first input's header is the first template drawn from the seed.
    SeedTemplateDraw(7);
    const std::string header = FillTemplate(HeaderTemplates()[DrawTemplateNumber() % TEMPLATES_PER_SECTION], "yard");
    EXPECT_TRUE(first.at("a (copy #1).htm").starts_with("<html><head></head><body>" + header + "<h2>"));
}

TEST(CliOutputs, TitleWordsAndIgnoredWordsAreNeverReplaced)
{
    const struct
    {
        const char* what;
        Args options;
        const char* word; // in every sentence of a.txt
        bool kept;
    } cases[] = {
        // "garden" is in the title of b.txt only, which comes after a.txt.
        {"every input's title, before any file", {}, "garden", true},
        {"--no-title-ignore", {"--no-title-ignore"}, "garden", false},
        {"--ignore, any case", {"--ignore", "QUICK"}, "quick", true},
        {"--ignore with --no-title-ignore", {"--no-title-ignore", "--ignore=quick"}, "quick", true},
        {"other words", {}, "quick", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Workspace space;
        const std::string article = Article("Alpha Notes");
        space.AddInput("a.txt", article);
        space.AddInput("b.txt", Article("Garden Notes"));
        Args args = c.options;
        args.insert(args.end(), {"--level", "5", "--seed", "11"});
        ASSERT_EQ(space.Run(args).exitCode, 0);
        const std::string output = ReadBytes(space.Out("a.txt"));
        if (c.kept)
            EXPECT_EQ(CountWord(output, c.word), CountWord(article, c.word));
        else
            EXPECT_LT(CountWord(output, c.word), CountWord(article, c.word));
    }
}

TEST(CliOutputs, InsertedTextsGetCrLfAndTheHeaderCanFollowTheTitle)
{
    Workspace space;
    const std::string input = space.AddInput("news.txt", Article("Garden News"));
    const CliResult result = space.Run(
        {"-l", "0", "--header", "Head\nline", "--header-below-title", "--block", "first\nsecond"}, input);
    ASSERT_EQ(result.exitCode, 0);
    const std::string output = ReadBytes(space.Out("news.txt"));
    EXPECT_TRUE(output.starts_with("Garden News\r\n")) << output;
    EXPECT_NE(output.find("\r\nHead\r\nline\r\n"), std::string::npos) << output;
    EXPECT_NE(output.find("first\r\nsecond"), std::string::npos) << output;
    EXPECT_EQ(output.find("first\nsecond"), std::string::npos) << output;
}

// --- messages ------------------------------------------------------------------

TEST(CliMessages, FailedWriteFailsItsInputAndTheRun)
{
    Workspace space;
    space.AddInput("news.txt", Article("News"));
    fs::create_directories(space.Out("news.txt")); // a folder where the output goes

    const CliResult result = space.Run({});
    EXPECT_EQ(result.err, "quillmere-cli: Cannot write " + space.Out("news.txt") + ": Is a directory\n");
    EXPECT_EQ(result.out, space.Results({{false, "news.txt"}}));
    EXPECT_EQ(result.exitCode, 1);
}

// The writer works some inputs behind the rewriting; the lines still come
// in list order, each input's failure in its own line.
TEST(CliMessages, FailedWritesFarIntoALongRunKeepTheListOrder)
{
    Workspace space;
    std::vector<std::pair<bool, std::string>> lines;
    for (int i = 0; i < 70; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "%02d.txt", i);
        space.AddInput(name, Article(name));
        const bool blocked = i == 5 || i == 40 || i == 69;
        if (blocked)
            fs::create_directories(space.Out(std::string(name).substr(0, 2) + " (copy #2).txt"));
        lines.push_back({!blocked, name});
    }
    const CliResult result = space.Run({"--copies", "2", "--level", "0"});
    EXPECT_EQ(result.out, space.Results(lines));
    EXPECT_EQ(result.exitCode, 1);
    std::string expectedErr;
    for (const char* blocked : {"05", "40", "69"})
        expectedErr += "quillmere-cli: Cannot write " + space.Out(std::string(blocked) + " (copy #2).txt") +
                       ": Is a directory\n";
    EXPECT_EQ(result.err, expectedErr);
}

} // namespace

// At level 0 an article comes out as it was read, whatever its bytes: only
// line ends become CR LF. UTF-16 with a byte order mark is read as its text
// and written as UTF-8; without a mark it is not taken for UTF-16.
TEST(CliOutputs, EveryByteAndEveryEncodingComesThroughAtLevelZero)
{
    using namespace std::string_literals;
    const struct
    {
        const char* what;
        std::string input;
        std::string output;
    } cases[] = {
        {"NUL bytes", "Title\r\nA big\0 nice garden.\0\r\n\0"s, "Title\r\nA big\0 nice garden.\0\r\n\0"s},
        {"UTF-8 with a byte order mark", "\xEF\xBB\xBFTitre\r\nUn big jardin \xC3\xA9t\xC3\xA9.\r\n",
         "\xEF\xBB\xBFTitre\r\nUn big jardin \xC3\xA9t\xC3\xA9.\r\n"},
        {"Latin-1, LF line ends", "Titre\nUn big jardin \xE9t\xE9.\n", "Titre\r\nUn big jardin \xE9t\xE9.\r\n"},
        {"UTF-16, little endian", "\xFF\xFE" "\xC9\0t\0\xE9\0\r\0\n\0A\0 \0b\0i\0g\0 \0\xAC\x20\0\0.\0\r\0\n\0"s,
         "\xC3\x89t\xC3\xA9\r\nA big \xE2\x82\xAC\0.\r\n"s},
        {"UTF-16, big endian", "\xFE\xFF" "\0\xC9\0t\0\xE9\0\r\0\n\0A\0 \0b\0i\0g\0 \x20\xAC\0\0\0.\0\r\0\n"s,
         "\xC3\x89t\xC3\xA9\r\nA big \xE2\x82\xAC\0.\r\n"s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Workspace space;
        const CliResult result = space.Run({"--level", "0"}, space.AddInput("a.txt", c.input));
        EXPECT_EQ(result.out, space.Results({{true, "a.txt"}}));
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(ReadBytes(space.Out("a.txt")), c.output);
    }
}

// Every input's links are put back, however many links the batch holds.
TEST(CliOutputs, LinksSurviveBatchesOfManyLinks)
{
    Workspace space;
    std::string links;
    for (int i = 0; i < 3000; ++i)
        links += "http://example.com/" + std::to_string(i) + " ";
    space.AddInput("a.txt", Article("First") + links);
    space.AddInput("b.txt", Article("Second") + links);
    const CliResult result = space.Run({"--level", "0"});
    ASSERT_EQ(result.exitCode, 0);
    for (const char* name : {"a.txt", "b.txt"}) {
        const std::string out = ReadBytes(space.Out(name));
        EXPECT_NE(out.find("http://example.com/2999"), std::string::npos) << name;
        EXPECT_EQ(out.find("HYPERLINK"), std::string::npos) << name;
    }
}

// In place, news.TXT's output would be news.txt, another input of the run:
// news.TXT fails and nothing of it is written, so news.txt is read as it
// was and replaced by its own output only.
TEST(CliOutputs, NoInputIsReplacedByTheOutputOfAnother)
{
    Workspace space;
    const std::string upper = Article("Upper");
    space.AddInput("news.TXT", upper); // comes first: "T" is below "t"
    space.AddInput("news.txt", Article("Lower"));
    const CliResult result = space.Run({"--level", "0", "--format", "txt"}, space.In(), space.In());
    EXPECT_EQ(result.out, "Processed files:\nfailed :" + space.In("news.txt") + "\ndone   :" + space.In("news.txt") + "\n");
    EXPECT_EQ(result.err, "quillmere-cli: Cannot write " + space.In("news.txt") + ", the output of " +
                              space.In("news.TXT") + ": it is another input of this run\n");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(ReadBytes(space.In("news.TXT")), upper);
    EXPECT_TRUE(ReadBytes(space.In("news.txt")).starts_with("Lower\r\n"));
}

// Every input that fails says why on standard error, also under --quiet,
// which silences progress, not errors. An entry of the input folder that
// is no regular file is an input that fails; it is never waited on.
TEST(CliMessages, EveryFailedInputSaysWhyAlsoWhenQuiet)
{
    using namespace std::string_literals;
    for (const bool quiet : {false, true}) {
        SCOPED_TRACE(quiet ? "quiet" : "not quiet");
        Workspace space;
        space.AddInput("good.txt", Article("Good"));
        space.AddInput("empty.txt", "");
        space.AddInput("not-utf16.txt", "\xFE\xFF\0b\0i\0g\xDC"s);
        fs::create_directory(space.In("folder.txt")); // no input: a subfolder
        fs::create_symlink(space.In("pipe.txt"), space.In("pipe-link.txt"));
        fs::create_symlink("/dev/null", space.In("device-link.txt"));
        fs::create_symlink(space.In("nowhere.txt"), space.In("dangling.txt"));
        CliResult result;
        EXPECT_TRUE(ReturnsWithoutWaitingOnAPipe(space.In("pipe.txt"), [&] {
            result = space.Run(quiet ? Args{"--quiet"} : Args{});
        }));
        EXPECT_EQ(result.out, space.Results({{false, "dangling.txt"}, {false, "device-link.txt"}, {false, "empty.txt"},
                                             {true, "good.txt"}, {false, "not-utf16.txt"}, {false, "pipe-link.txt"},
                                             {false, "pipe.txt"}}));
        const std::string notRegular = ": the input is not a regular file: it is ";
        EXPECT_EQ(result.err,
                  "quillmere-cli: " + space.In("dangling.txt") + notRegular + "a link to a missing file\n" +
                      "quillmere-cli: " + space.In("device-link.txt") + notRegular + "a link to a device\n" +
                      "quillmere-cli: " + space.In("empty.txt") + ": the input is empty\n" +
                      "quillmere-cli: " + space.In("not-utf16.txt") +
                      ": the input begins with a UTF-16 byte order mark but is not UTF-16 text\n" +
                      "quillmere-cli: " + space.In("pipe-link.txt") + notRegular + "a link to a named pipe\n" +
                      "quillmere-cli: " + space.In("pipe.txt") + notRegular + "a named pipe\n");
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(ListFolder(space.Out()), Names{"good.txt"});
    }
}

// Articles above 1 GiB are not read (a sparse file takes no room).
TEST(CliMessages, InputAboveTheSizeLimitFailsWithAMessage)
{
    Workspace space;
    space.AddInput("a.txt", Article("Alpha"));
    const std::string huge = space.AddInput("huge.txt", "");
    fs::resize_file(huge, (std::uintmax_t{1} << 30) + 1);
    const CliResult result = space.Run({});
    EXPECT_EQ(result.out, space.Results({{true, "a.txt"}, {false, "huge.txt"}}));
    EXPECT_EQ(result.err, "quillmere-cli: Cannot read " + huge + ": it is larger than 1 GiB\n");
    EXPECT_EQ(result.exitCode, 1);
}
