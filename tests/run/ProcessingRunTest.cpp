/*
 * Tests CProcessingRun, which applies one set of ProcessingOptions to many inputs. The static
 * helpers are checked on their own: naming outputs, joining folders, result lines, the list of
 * originals an output replaces, and the insert list. A run is used in order: construct it with the
 * synonym list, exception list and messages, call Begin with the options, then call ProcessInput,
 * ProcessInputContent or WriteEditedInput for each input. Every input fails with a reason and a
 * flag for whether that reason was shown, and GetLastInputFailure reports them. The run shares the
 * global hyperlink table, so tests empty it first.
 */
#include "run/ProcessingRun.h"

#include "FileSizeLimit.h"
#include "TestSupport.h"
#include "base/FileIo.h"
#include "engine/Inserts.h"
#include "engine/ParagraphTemplates.h"
#include "synonyms/SynonymList.h"
#include "text/ExceptionList.h"
#include "text/HyperlinkTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

// The name loses its last three characters and takes the format without its "*.". So "readme.text"
// becomes "readme.t" + "htm", and "ab" loses everything and becomes "txt". The case of the old
// extension does not matter.
TEST(ProcessingRun, OutputNameReplacesTheLastThreeCharacters)
{
    EXPECT_EQ(CProcessingRun::OutputNameOf("/out/", "news.txt", "*.htm"), "/out/news.htm");
    EXPECT_EQ(CProcessingRun::OutputNameOf("/out/", "readme.text", "*.htm"), "/out/readme.thtm");
    EXPECT_EQ(CProcessingRun::OutputNameOf("/out/", "a.TXT", "*.php"), "/out/a.php");
    EXPECT_EQ(CProcessingRun::OutputNameOf("/out/", "ab", "*.txt"), "/out/txt");
}

TEST(ProcessingRun, FolderAndNameAreJoinedByExactlyOneSlash)
{
    // Any number of trailing slashes on the folder collapse into one.
    for (const char* folder : {"/home/me/out5", "/home/me/out5/", "/home/me/out5///"})
        EXPECT_EQ(CProcessingRun::OutputNameOf(folder, "01-cooking.txt", "*.htm"), "/home/me/out5/01-cooking.htm")
            << folder;
    // The root folder keeps its single slash, and an empty folder leaves the name as it is.
    EXPECT_EQ(CProcessingRun::JoinedToFolder("/", "a.txt"), "/a.txt");
    EXPECT_EQ(CProcessingRun::JoinedToFolder("", "a.txt"), "a.txt");
    EXPECT_EQ(CProcessingRun::JoinedToFolder("in", "a.txt"), "in/a.txt");
}

TEST(ProcessingRun, ResultLinesAndBlankTexts)
{
    // Both labels are padded to eight characters before the colon, so the paths line up.
    EXPECT_EQ(CProcessingRun::ResultLine(true, "/out/a.php"), "done   :/out/a.php");
    EXPECT_EQ(CProcessingRun::ResultLine(false, "/out/a.php"), "failed :/out/a.php");
    EXPECT_TRUE(CProcessingRun::IsBlank(""));
    // Every ASCII whitespace character counts as blank, and so does an empty text.
    EXPECT_TRUE(CProcessingRun::IsBlank(" \t\r\n\v\f"));
    EXPECT_FALSE(CProcessingRun::IsBlank("  x "));
}

TEST(ProcessingRun, OutputFilesNameEveryFileAnInputGets)
{
    const struct {
        int copies;
        bool manualEdit;
        const char* format;
        std::vector<std::string> files;
        std::string text;
    } cases[] = {
        {1, false, "*.htm", {"/out/a.htm"}, "/out/a.htm"},
        {3, false, "*.htm", {"/out/a (copy #1).htm", "/out/a (copy #2).htm", "/out/a (copy #3).htm"},
         "/out/a (copy #1).htm to (copy #3).htm"},
        {3, true, "*.htm", {"/out/a.htm"}, "/out/a.htm"},
        {3, false, SPINTAX_FORMAT, {"/out/a.spintax.txt"}, "/out/a.spintax.txt"},
    };
    for (const auto& c : cases) {
        ProcessingOptions options;
        options.m_strOutput = "/out/";
        options.m_nCopies = c.copies;
        options.m_bManualEdit = c.manualEdit;
        options.m_strFormat = c.format;
        const std::string output = CProcessingRun::OutputNameOfInput(options, "a.txt");
        EXPECT_EQ(CProcessingRun::OutputFilesOf(options, output), c.files) << c.copies << c.format;
        EXPECT_EQ(CProcessingRun::OutputFilesText(options, output), c.text) << c.copies << c.format;
    }
}

TEST(ProcessingRun, OriginalsReplacedAreInputsAnOutputTakesTheNameOf)
{
    TempFolder folder;
    const std::string in = folder.File("in") + "/";
    std::filesystem::create_directories(folder.File("in/sub"));
    std::filesystem::create_directories(folder.File("out"));
    const struct {
        const char* name;
        std::string output;
        int copies;
        bool manualEdit;
        const char* format;
        std::vector<std::string> replaced;
    } cases[] = {
        {"same folder, .txt", in, 1, false, "*.txt", {in + "a.txt", in + "b.txt"}},
        {"same folder by another spelling", folder.File("in/sub/..//"), 1, false, "*.txt",
         {in + "a.txt", in + "b.txt"}},
        {"same folder, .htm", in, 1, false, "*.htm", {}},
        {"same folder, copies", in, 2, false, "*.txt", {}},
        {"same folder, manual edit ignores the copies", in, 2, true, "*.txt", {in + "a.txt", in + "b.txt"}},
        {"same folder, spintax", in, 1, false, SPINTAX_FORMAT, {}},
        {"another folder", folder.File("out"), 1, false, "*.txt", {}},
    };
    for (const auto& c : cases) {
        ProcessingOptions options;
        options.m_bMultipleFiles = true;
        options.m_strInput = in;
        options.m_inputFiles = {"a.txt", "b.txt", "c.TXT"};
        options.m_strOutput = c.output;
        options.m_nCopies = c.copies;
        options.m_bManualEdit = c.manualEdit;
        options.m_strFormat = c.format;
        EXPECT_EQ(CProcessingRun::OriginalsReplaced(options), c.replaced) << c.name;
    }

    // Without multiple files, m_strInput is the file itself and m_strFileName gives the name the
    // output is built from.
    ProcessingOptions single;
    single.m_strInput = in + "a.txt";
    single.m_strFileName = "a.txt";
    single.m_strOutput = in;
    EXPECT_EQ(CProcessingRun::OriginalsReplaced(single), std::vector<std::string>{in + "a.txt"});
    single.m_strOutput = folder.File("out");
    EXPECT_TRUE(CProcessingRun::OriginalsReplaced(single).empty());
}

TEST(ProcessingRun, InsertListHoldsSwitchedOnSectionsAndNonEmptyBlocks)
{
    ProcessingOptions options;
    options.m_bHeader = true;
    options.m_strHeader = "Head";
    options.m_strMiddle = "not switched on";
    options.m_bFooter = true;
    options.m_strText = {"", "  ", "", "Block\r\nline", ""};
    // The list begins with header, middle and footer, in that order, each empty unless switched
    // on. Then come the blocks, with empty ones dropped. A block of spaces is kept, because only
    // empty blocks are left out.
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
    // Begin writes the blank header back into the caller's options as "", and the header line then
    // reads 0. Each input then gets a header drawn from the templates and filled with the keyword.
    options.m_strHeader = "   \r\n ";
    options.m_strKeyword = "garden";
    options.m_nLevel = 0;
    CProcessingRun run(&synonyms, &ignore, &messages);
    run.Begin(options);
    EXPECT_EQ(options.m_strHeader, "");
    EXPECT_EQ(run.GetHeaderLine(), 0);

    // Seeding the template draw with 3 here and again before the expected header is built makes
    // both draw the same template number.
    SeedTemplateDraw(3);
    const std::string a = folder.Write("a.txt", "Quick start");
    const std::string b = folder.Write("b.txt", "Nothing known");
    EXPECT_TRUE(run.ProcessInput(a, CProcessingRun::OutputNameOf(folder.Path().string() + "/", "a.txt", "*.htm")));
    // "Nothing known" holds no word of the list, so it fails and no b.htm is written.
    EXPECT_FALSE(run.ProcessInput(b, CProcessingRun::OutputNameOf(folder.Path().string() + "/", "b.txt", "*.htm")));

    SeedTemplateDraw(3);
    const std::string header = FillTemplate(HeaderTemplates()[DrawTemplateNumber() % TEMPLATES_PER_SECTION], "garden");
    EXPECT_EQ(ReadBytes(folder.File("a.htm")),
              "<html><head></head><body>" + header + "<h2> Quick start</h2></body></html>");
    EXPECT_FALSE(Exists(folder.File("b.htm")));
    EXPECT_TRUE(messages.shown.empty());
}

// Links of the articles loaded before the run (the manual-edit ones) stay;
// every input of the run starts right after them.
TEST(ProcessingRun, EveryInputStartsAfterTheLinksKeptFromBefore)
{
    ClearHyperlinks();
    // This link stands for one kept from before the run. a's two links raise the count to 3.
    // Processing b drops a's links but keeps this one, which leaves it and b's link.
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
    // ProcessInputContent takes text already read; the first argument is the input's path.
    EXPECT_TRUE(run.ProcessInputContent(out + "b.txt", "quick http://b.example/1", out + "b.txt"));
    ASSERT_EQ(g_hyperlinks.GetCount(), 2);
    EXPECT_EQ(g_hyperlinks.Get(0), "http://kept.example/0");
    EXPECT_EQ(g_hyperlinks.Get(1), "http://b.example/1");
    // At level 0 the output holds the input text unchanged.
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
    // "plain" is a regular file, so a path below it cannot be written, and the write fails with
    // "Not a directory".
    const std::string blocked = folder.Write("plain", "x") + "/a.txt";

    ProcessingOptions options;
    CProcessingRun run(nullptr, nullptr, &runMessages);
    run.Begin(options);
    EXPECT_FALSE(run.WriteEditedInput(folder.File("a.txt"), edited, blocked));
    // The failed write is reported through the run's messages, even though the article was built
    // with the editor's.
    EXPECT_EQ(runMessages.shown, (std::vector<std::string>{"Cannot write " + blocked + ": Not a directory"}));
    EXPECT_TRUE(editorMessages.shown.empty());

    EXPECT_TRUE(run.WriteEditedInput(folder.File("a.txt"), edited, folder.File("a.txt")));
    // After Clear, the editor's own WriteOutput returns 0 and reports to the editor's messages.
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
    // Figures are asked for, yet a spintax output records none.
    run.CollectFigures(true);
    const std::string out = folder.Path().string() + "/";
    EXPECT_TRUE(run.ProcessInput(folder.Write("a.txt", "A big house."), out + "a.spintax.txt"));
    EXPECT_TRUE(run.GetFigures().empty()); // no rewritten copy to measure
    EXPECT_FALSE(run.ProcessInputContent(out + "b.txt", "Nothing known.", out + "b.spintax.txt"));

    CArticleProcessor edited(&synonyms, &ignore);
    edited.LoadText("A big house.");
    edited.BuildCandidates();
    // Replacing word 1 with "huge" puts "huge" first in that word's group in the edited article's
    // spintax.
    edited.ReplaceWord(1, "huge");
    EXPECT_TRUE(run.WriteEditedInput(out + "c.txt", edited, out + "c.spintax.txt"));

    // Level 5 and three copies are ignored, and the footer's bar is escaped like the article text.
    EXPECT_EQ(ReadBytes(out + "a.spintax.txt"), "A {big|large|huge} house.\r\n\r\nFoot \\| note\r\n\r\n");
    EXPECT_EQ(ReadBytes(out + "c.spintax.txt"), "A {huge|big|large} house.\r\n\r\nFoot \\| note\r\n\r\n");
    // The folder ends up with the a.txt input, a.spintax.txt and c.spintax.txt. b wrote nothing,
    // and c.txt was only a name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 3);
}

namespace {

// A run over the *.txt files of input into output, at level 0, with a list
// that knows "quick".
struct RunFixture
{
    TempFolder folder;
    CSynonymList synonyms;
    CExceptionList ignore;
    RecordingMessages messages;
    ProcessingOptions options;

    // Emptying the hyperlink table here lets every fixture start without links from earlier tests.
    RunFixture()
    {
        ClearHyperlinks();
        synonyms.LoadFromData("quick/fast");
        options.m_bMultipleFiles = true;
        options.m_nLevel = 0;
        options.m_strFormat = "*.txt";
    }

    // Each article begins with its input's name, so an output shows which input it was made from.
    static std::string Article(const std::string& title) { return title + "\r\nA quick note.\r\n"; }

    // Processes every input in list order; the results, true for done.
    std::vector<bool> Run(const std::string& input, const std::string& output)
    {
        options.m_strInput = input;
        options.m_strOutput = output;
        CProcessingRun run(&synonyms, &ignore, &messages);
        run.Begin(options);
        std::vector<bool> done;
        for (const auto& name : options.m_inputFiles)
            done.push_back(
                run.ProcessInput(input + name, CProcessingRun::OutputNameOf(output, name, options.m_strFormat)));
        return done;
    }
};

// The names are sorted so the comparison does not depend on the order of directory entries.
std::vector<std::string> FolderNames(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// Rewriting in place on a full disk: the output's write fails half-way, and
// the input it was to replace is still there, byte for byte.
TEST(ProcessingRun, FullDiskInPlaceLeavesTheInputAsItWas)
{
    RunFixture fixture;
    const std::string folder = fixture.folder.Path().string() + "/";
    std::string article = "Quick title\r\n";
    // 400 times 14 bytes plus a 13-byte title makes 5613 bytes, well past the 1024-byte limit
    // below.
    for (int i = 0; i < 400; ++i)
        article += "A quick note. ";
    fixture.folder.Write("01.txt", article);
    fixture.options.m_inputFiles = {"01.txt"};
    {
        // The limit lasts only for this block, so the checks after it read files without it.
        FileSizeLimit fullDisk(1024);
        fixture.Run(folder, folder);
    }
    EXPECT_EQ(ReadBytes(folder + "01.txt"), article);
    // Apart from the input, the folder holds nothing, so no partial output is left behind.
    EXPECT_EQ(FolderNames(fixture.folder.Path()), std::vector<std::string>{"01.txt"});
    EXPECT_EQ(fixture.messages.shown.size(), 1u); // the writer's
}

// An input may be replaced by its own output, never by another input's, and
// no output replaces another input's output: the input whose copy would do
// it fails, with a message naming both files, and none of its copies is
// written. Of two inputs with the same output the first keeps it.
TEST(ProcessingRun, NoInputIsReplacedByTheOutputOfAnother)
{
    const struct
    {
        const char* what;
        std::vector<std::string> inputs; // in list order
        const char* output;              // "" for the input folder itself
        const char* format;
        int copies;
        std::vector<bool> done;
        std::vector<std::string> message; // the two files named, when there is one
    } cases[] = {
        {"in place, .txt", {"news.TXT", "news.txt"}, "", "*.txt", 1, {false, true}, {"news.txt", "news.TXT"}},
        {"in place, named another way", {"news.TXT", "news.txt"}, "sub/../", "*.txt", 1, {false, true},
         {"news.txt", "news.TXT"}},
        {"a copy's name", {"a (copy #2).txt", "a.txt"}, "", "*.txt", 2, {true, false},
         {"a (copy #2).txt", "a.txt"}},
        {"in place, .htm: the same output", {"news.TXT", "news.txt"}, "", "*.htm", 1, {true, false},
         {"news.htm", "news.txt"}},
        {"another folder: the same output", {"news.TXT", "news.txt"}, "out/", "*.txt", 1, {true, false},
         {"news.txt", "news.txt"}},
        {"the same copies", {"b.TXT", "b.txt"}, "sub/../out/", "*.htm", 2, {true, false}, {"b (copy #1).htm", "b.txt"}},
        {"spintax: one output each", {"b.TXT", "b.txt"}, "out/", SPINTAX_FORMAT, 3, {true, false},
         {"b.spintax.txt", "b.txt"}},
        {"outputs of their own", {"a.txt", "b.txt"}, "out/", "*.htm", 2, {true, true}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RunFixture fixture;
        // The input folder ends in a slash, so an output of "" means the input folder itself.
        const std::string in = fixture.folder.Path().string() + "/";
        std::filesystem::create_directory(in + "sub");
        std::filesystem::create_directory(in + "out");
        for (const auto& name : c.inputs)
            fixture.folder.Write(name, RunFixture::Article(name));
        fixture.options.m_inputFiles = c.inputs;
        fixture.options.m_strFormat = c.format;
        fixture.options.m_nCopies = c.copies;

        EXPECT_EQ(fixture.Run(in, in + c.output), c.done);
        if (c.message.empty()) {
            EXPECT_TRUE(fixture.messages.shown.empty());
            continue;
        }
        ASSERT_EQ(fixture.messages.shown.size(), 1u);
        const std::string& message = fixture.messages.shown.front();
        // The message names the output's path first, then ", the output of ", then the input's
        // full path.
        EXPECT_NE(message.find("/" + c.message[0] + ", the output of " + in + c.message[1] + ":"), std::string::npos)
            << message;
        // The first input's output holds its own title.
        if (c.done.front()) {
            const std::string first = CProcessingRun::OutputNameOf(in + c.output, c.inputs.front(), c.format);
            const bool oneOutput = std::string(c.format) == SPINTAX_FORMAT;
            // The first input's first file is its copy 1 out of the copy count. A spintax output
            // is a single file, so the count is 1.
            const std::string written = ReadBytes(CArticleProcessor::CopyName(first, 1, oneOutput ? 1 : c.copies));
            EXPECT_NE(written.find(c.inputs.front()), std::string::npos) << written;
        }
        // The input that failed is untouched; the other one is its own output.
        for (std::size_t k = 0; k < c.inputs.size(); ++k) {
            if (!c.done[k]) {
                EXPECT_EQ(ReadBytes(in + c.inputs[k]), RunFixture::Article(c.inputs[k]));
            }
        }
    }
}

TEST(ProcessingRun, InputAboveTheSizeLimitFailsWithAMessage)
{
    RunFixture fixture;
    const std::string folder = fixture.folder.Path().string() + "/";
    std::ofstream(folder + "huge.txt", std::ios::binary).close();
    // Resizing creates a file one byte past the size limit without writing its contents.
    std::filesystem::resize_file(folder + "huge.txt", FileIo::MAX_FILE_SIZE + 1);
    fixture.folder.Write("empty.txt", "");
    fixture.options.m_inputFiles = {"empty.txt", "huge.txt", "missing.txt"};

    // All three inputs fail. Only the oversized one is reported through messages, and an empty or
    // missing input is reported silently.
    EXPECT_EQ(fixture.Run(folder, folder + "out/"), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(fixture.messages.shown,
              std::vector<std::string>{"Cannot read " + folder + "huge.txt: it is larger than 1 GiB"});

    // The same when the input was read beforehand (by a read-ahead).
    CProcessingRun run(&fixture.synonyms, &fixture.ignore, &fixture.messages);
    run.Begin(fixture.options);
    // Content that could not be read beforehand counts as an unreadable input and gives the same
    // size message again.
    EXPECT_FALSE(run.ProcessInputContent(folder + "huge.txt", std::nullopt, folder + "out/huge.txt"));
    EXPECT_EQ(run.GetLastFailure(), CArticleProcessor::Failure::Unreadable);
    EXPECT_EQ(fixture.messages.shown.size(), 2u);
}

// Every input that fails says why, in the words both front ends show; a
// pipe, a device and a link to nothing are never waited on.
TEST(ProcessingRun, EveryFailedInputSaysWhy)
{
    using namespace std::string_literals;
    RunFixture fixture;
    const std::string in = fixture.folder.Path().string() + "/";
    fixture.folder.Write("empty.txt", "");
    fixture.folder.Write("mark-only.txt", "\xFF\xFE");
    fixture.folder.Write("plain.txt", "Nothing known here.");
    // UTF-16 text without a byte order mark is read as plain bytes, so "quick" is not found.
    fixture.folder.Write("unmarked-utf16.txt", "q\0u\0i\0c\0k\0"s);
    fixture.folder.Write("broken-utf16.txt", "\xFF\xFEq\0u\0i"s);
    std::filesystem::create_directory(in + "folder.txt");
    // Opening a named pipe for reading can wait for a writer, so the run must reject it by its
    // file type before reading.
    ASSERT_EQ(::mkfifo((in + "pipe.txt").c_str(), 0600), 0);
    std::filesystem::create_symlink(in + "pipe.txt", in + "pipe-link.txt");
    std::filesystem::create_symlink("/dev/null", in + "device-link.txt");
    std::filesystem::create_symlink(in + "nowhere.txt", in + "dangling.txt");
    std::ofstream(in + "huge.txt", std::ios::binary).close();
    std::filesystem::resize_file(in + "huge.txt", FileIo::MAX_FILE_SIZE + 1);

    const std::string notRegular = "the input is not a regular file: it is ";
    const struct
    {
        const char* name;
        std::string reason;
        bool shown;
    } cases[] = {
        {"empty.txt", "the input is empty", false},
        {"mark-only.txt", "the input is empty", false},
        {"plain.txt", "the input holds no word the synonym list knows", false},
        {"unmarked-utf16.txt", "the input holds no word the synonym list knows", false}, // not guessed at
        {"broken-utf16.txt", "the input begins with a UTF-16 byte order mark but is not UTF-16 text", false},
        {"missing.txt", "the input cannot be read: No such file or directory", false},
        {"folder.txt", notRegular + "a folder", false},
        {"pipe.txt", notRegular + "a named pipe", false},
        {"pipe-link.txt", notRegular + "a link to a named pipe", false},
        {"device-link.txt", notRegular + "a link to a device", false},
        {"dangling.txt", notRegular + "a link to a missing file", false},
        {"huge.txt", "Cannot read " + in + "huge.txt: it is larger than 1 GiB", true},
    };
    fixture.options.m_strInput = in;
    fixture.options.m_strOutput = in + "out/";
    CProcessingRun run(&fixture.synonyms, &fixture.ignore, &fixture.messages);
    run.Begin(fixture.options);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = in + c.name;
        // Read by the run, and read beforehand (by a read-ahead).
        for (const bool readAhead : {false, true}) {
            fixture.messages.shown.clear();
            EXPECT_FALSE(readAhead ? run.ProcessInputContent(path, FileIo::ReadWholeFile(path), in + "out/a.txt")
                                   : run.ProcessInput(path, in + "out/a.txt"));
            EXPECT_EQ(run.GetLastInputFailure().reason, c.reason);
            EXPECT_EQ(run.GetLastInputFailure().shown, c.shown);
            // Only a shown reason goes to the messages, word for word. Every other reason stays in
            // GetLastInputFailure.
            const std::vector<std::string> shown = c.shown ? std::vector<std::string>{c.reason} : std::vector<std::string>{};
            EXPECT_EQ(fixture.messages.shown, shown);
        }
    }
    // None of the failing inputs, by either path, wrote the shared output name.
    EXPECT_FALSE(Exists(in + "out/a.txt"));

    // As the wizard and quillmere-cli show them.
    run.ProcessInput(in + "empty.txt", in + "out/a.txt");
    // Sentence capitalises an unshown reason and adds a full stop. About puts the input's path and
    // a colon before it.
    EXPECT_EQ(run.GetLastInputFailure().Sentence(), "The input is empty.");
    EXPECT_EQ(run.GetLastInputFailure().About(in + "empty.txt"), in + "empty.txt: the input is empty");
    run.ProcessInput(in + "huge.txt", in + "out/a.txt");
    const std::string tooLarge = "Cannot read " + in + "huge.txt: it is larger than 1 GiB";
    // A shown reason already names the file, so Sentence and About both return it unchanged.
    EXPECT_EQ(run.GetLastInputFailure().Sentence(), tooLarge);
    EXPECT_EQ(run.GetLastInputFailure().About(in + "huge.txt"), tooLarge);
}
