/*
 * Tests CParagraphShuffler on real files under a fresh temporary folder per test. Covered are
 * collecting every non-blank line of the source folder's .txt files as a paragraph, drawing
 * paragraphs with a seeded std::mt19937, and writing numbered CRLF articles into the destination.
 * Also covered is reporting each failure as a ShuffleResult status with a path and a reason.
 * ShufflerFolders builds root/source, leaves root/articles uncreated and removes the whole tree
 * after each test. The parameterised suites derive from it and name their cases through PrintTo
 * and a name lambda. Some failure tests depend on Linux special files and skip themselves when
 * those are missing.
 */
#include "FileSizeLimit.h"
#include "ParagraphShuffler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A fresh folder tree per test: root/source holds the inputs, root/articles
// is the destination (not created beforehand).
class ShufflerFolders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the trailing XXXXXX in place, so the pattern must be a writable buffer
        // that ends in them.
        std::string pattern = (fs::temp_directory_path() / "mixtorr-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        source = root / "source";
        destination = root / "articles";
        fs::create_directory(source);
    }

    // Removes the folder tree with everything the test wrote into it.
    void TearDown() override { fs::remove_all(root); }

    static void WriteBytes(const fs::path& path, const std::string& bytes)
    {
        // Binary mode keeps each \r and \n exactly as given, so line-end tests see the bytes they
        // wrote.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    static std::string ReadBytes(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        return content.str();
    }

    void WriteSource(const std::string& name, const std::string& bytes) { WriteBytes(source / name, bytes); }

    // Sorted names of the destination's entries, or empty when the folder was never created.
    std::vector<std::string> DestinationNames() const
    {
        std::vector<std::string> names;
        if (fs::is_directory(destination))
            for (const auto& entry : fs::directory_iterator(destination))
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    ShuffleRequest Request(const std::string& keyword = "blank", int paragraphs = 1, int articles = 1) const
    {
        // Fields in the order source, destination, keyword, paragraphs per article, articles.
        return {source.string(), destination.string(), keyword, paragraphs, articles};
    }

    // A fixed seed makes every draw, and so every article, repeatable.
    ShuffleResult Run(const ShuffleRequest& request, unsigned seed = 1)
    {
        std::mt19937 generator(seed);
        return shuffler.Run(request, generator);
    }

    fs::path root;
    fs::path source;
    fs::path destination;
    CParagraphShuffler shuffler;
};

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// --- Collecting paragraphs -------------------------------------------------

struct LinesCase
{
    const char* name;
    std::string fileBytes;
    // The expected paragraphs in the order they are collected.
    std::vector<std::string> paragraphs;
};

// gtest prints the case's name instead of its raw bytes.
void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.name; }

class ParagraphLines : public ShufflerFolders, public ::testing::WithParamInterface<LinesCase>
{
};

TEST_P(ParagraphLines, EveryNonBlankLineIsOneParagraphKeptAsRead)
{
    WriteSource("a.txt", GetParam().fileBytes);
    ASSERT_TRUE(shuffler.CollectParagraphs(source.string()));
    EXPECT_EQ(shuffler.Paragraphs(), GetParam().paragraphs);
}

// A lone CR, like other control bytes, is not a line end, and bytes above 127 count as text; a
// line of only spaces, tabs or control bytes is blank.
INSTANTIATE_TEST_SUITE_P(
    Collect, ParagraphLines,
    ::testing::Values(
        LinesCase{"CrLfLines", "first\r\nsecond\r\n", {"first", "second"}},
        LinesCase{"LoneLfLines", "first\nsecond\n", {"first", "second"}},
        LinesCase{"MixedLineEnds", "first\r\nsecond\nthird\r\n", {"first", "second", "third"}},
        LinesCase{"LastLineWithoutLineEnd", "first\r\nsecond", {"first", "second"}},
        LinesCase{"SpacesAndTabsAreBlank", "  \t \r\n\t\r\n\r\nword\r\n", {"word"}},
        LinesCase{"ControlCharactersAreBlank", "\x01\x1f\x0b \r\n\x0c\n", {}},
        LinesCase{"PaddingIsKept", "  padded text \t\r\n", {"  padded text \t"}},
        LinesCase{"LoneCrIsNotALineEnd", "one\rtwo\r\n", {"one\rtwo"}},
        LinesCase{"BytesAbove127AreText", "\xe9\xe8\r\n\xa0\n", {"\xe9\xe8", "\xa0"}},
        LinesCase{"EmptyFile", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Only names ending in .txt, in any case, are read; notes.md, d.txt.bak and the folder e.txt with
// its inner file are not. Order ignores case: A, b, C.
TEST_F(ShufflerFolders, CollectTakesTxtFilesOfAnyCaseInNameOrderIgnoringCase)
{
    WriteSource("b.txt", "from b\r\n");
    WriteSource("A.TXT", "from A\r\n");
    WriteSource("C.Txt", "from C 1\r\nfrom C 2\r\n");
    WriteSource("notes.md", "not a text file\r\n");
    WriteSource("d.txt.bak", "backup\r\n");
    fs::create_directory(source / "e.txt");
    WriteBytes(source / "e.txt" / "inner.txt", "in a subfolder\r\n");

    ASSERT_TRUE(shuffler.CollectParagraphs(source.string()));
    EXPECT_EQ(shuffler.Paragraphs(), (std::vector<std::string>{"from A", "from b", "from C 1", "from C 2"}));
}

// The second collection replaces the first rather than adding to it.
TEST_F(ShufflerFolders, CollectStartsAfreshEachTime)
{
    WriteSource("a.txt", "first run\r\n");
    ASSERT_TRUE(shuffler.CollectParagraphs(source.string()));
    WriteSource("a.txt", "second run\r\n");
    ASSERT_TRUE(shuffler.CollectParagraphs(source.string()));
    EXPECT_EQ(shuffler.Paragraphs(), std::vector<std::string>{"second run"});
}

// --- Articles ---------------------------------------------------------------

struct LayoutCase
{
    // The paragraphs per article, and the exact bytes each of the two articles must hold.
    int paragraphsPerArticle;
    std::string article;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.paragraphsPerArticle << " per article"; }

class ArticleLayout : public ShufflerFolders, public ::testing::WithParamInterface<LayoutCase>
{
};

TEST_P(ArticleLayout, ParagraphsEndInCrLfWithOneBlankLineBetweenAndNoneAfter)
{
    // One paragraph between blank lines; its padding spaces are kept.
    WriteSource("a.txt", "\r\n  only one  \r\n   \r\n");
    ASSERT_TRUE(Run(Request("blank", GetParam().paragraphsPerArticle, 2)));
    EXPECT_EQ(ReadBytes(destination / "blank1.txt"), GetParam().article);
    EXPECT_EQ(ReadBytes(destination / "blank2.txt"), GetParam().article);
}

INSTANTIATE_TEST_SUITE_P(Articles, ArticleLayout,
                         ::testing::Values(LayoutCase{1, "  only one  \r\n"},
                                           LayoutCase{2, "  only one  \r\n\r\n  only one  \r\n"},
                                           LayoutCase{3, "  only one  \r\n\r\n  only one  \r\n\r\n  only one  \r\n"}),
                         [](const auto& info) { return std::to_string(info.param.paragraphsPerArticle) + "PerArticle"; });

// The paragraphs of an article, in order.
std::vector<std::string> ParagraphsOf(const std::string& article)
{
    // Splits on CRLF and drops empty pieces, which are the blank separator lines. For
    // "a\r\n\r\nb\r\n" it yields "a" and "b"; text after the last CRLF is dropped.
    std::vector<std::string> drawn;
    for (std::size_t start = 0; start < article.size();) {
        const std::size_t end = article.find("\r\n", start);
        if (end == std::string::npos)
            break;
        if (end > start)
            drawn.push_back(article.substr(start, end - start));
        start = end + 2;
    }
    return drawn;
}

TEST_F(ShufflerFolders, MoreParagraphsThanCollectedRepeatOnlyWhatTheyMust)
{
    WriteSource("a.txt", "alpha\r\nbeta\r\n");
    WriteSource("b.txt", "gamma\n");

    // Sixty-one paragraphs from three collected: 61 = 3 x 20 + 1, so each appears 20 or 21 times.
    const ShuffleResult result = Run(Request("x", 61, 1), 7);
    ASSERT_TRUE(result);
    EXPECT_EQ(result.paragraphsCollected, 3);
    EXPECT_TRUE(result.paragraphsRepeated);
    const std::string article = ReadBytes(destination / "x1.txt");
    const std::vector<std::string> drawn = ParagraphsOf(article);
    ASSERT_EQ(drawn.size(), 61u);
    // Every paragraph 20 or 21 times, never twice in a row.
    for (const char* paragraph : {"alpha", "beta", "gamma"}) {
        const auto times = std::count(drawn.begin(), drawn.end(), paragraph);
        EXPECT_TRUE(times == 20 || times == 21) << paragraph << " " << times;
    }
    // No paragraph follows itself.
    EXPECT_EQ(std::adjacent_find(drawn.begin(), drawn.end()), drawn.end());

    // The same seed gives the same article.
    ASSERT_TRUE(Run(Request("y", 61, 1), 7));
    EXPECT_EQ(ReadBytes(destination / "y1.txt"), article);
}

// 70 articles of 7 paragraphs out of 30: no article repeats a paragraph,
// and together they use the whole collection.
TEST_F(ShufflerFolders, AnArticleHoldsEachParagraphOnceWhileTheCollectionSuffices)
{
    std::string text;
    for (int i = 0; i < 30; ++i)
        text += "Paragraph " + std::to_string(i) + "\r\n";
    WriteSource("a.txt", text);

    // 70 articles of 7 make 490 paragraphs from 30 collected, yet no article may repeat one.
    const ShuffleResult result = Run(Request("x", 7, 70), 3);
    ASSERT_TRUE(result);
    EXPECT_EQ(result.paragraphsCollected, 30);
    EXPECT_FALSE(result.paragraphsRepeated);
    std::set<std::string> used;
    for (int number = 1; number <= 70; ++number) {
        const std::string name = "x" + std::to_string(number) + ".txt";
        const std::vector<std::string> drawn = ParagraphsOf(ReadBytes(destination / name));
        ASSERT_EQ(drawn.size(), 7u);
        EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()).size(), 7u) << "article " << number;
        used.insert(drawn.begin(), drawn.end());
    }
    EXPECT_EQ(used.size(), 30u);
}

TEST(ParagraphDraw, CountsUpToTheCollectionAreDistinctAndAnyCollectionSizeWorks)
{
    std::mt19937 generator(11);
    for (const std::size_t collected : {1u, 2u, 5u, 30u}) {
        for (const int count : {1, 2, 5, 7, 30, 61}) {
            // Sizes both below and above the collection, including a collection of one.
            const std::vector<std::size_t> drawn = CParagraphShuffler::DrawParagraphs(collected, count, generator);
            ASSERT_EQ(drawn.size(), static_cast<std::size_t>(count));
            // Checks the draw in blocks of collected. For collected 5 and count 7 the blocks are 0
            // to 4 and 5 to 6: each must hold distinct indices below 5.
            for (std::size_t round = 0; round < drawn.size(); round += collected) {
                const auto end = drawn.begin() + static_cast<std::ptrdiff_t>(std::min(drawn.size(), round + collected));
                const std::set<std::size_t> distinct(drawn.begin() + static_cast<std::ptrdiff_t>(round), end);
                EXPECT_EQ(distinct.size(), static_cast<std::size_t>(end - drawn.begin()) - round);
                EXPECT_LT(*distinct.rbegin(), collected);
            }
            // A one-paragraph collection must repeat itself; otherwise no index follows itself,
            // across block boundaries too.
            if (collected > 1) {
                EXPECT_EQ(std::adjacent_find(drawn.begin(), drawn.end()), drawn.end()) << collected << " " << count;
            }
        }
    }
    // An empty collection draws nothing, whatever the count.
    EXPECT_TRUE(CParagraphShuffler::DrawParagraphs(0, 3, generator).empty());
}

TEST_F(ShufflerFolders, WritingIntoTheSourceFolderIsToldHoweverItIsSpelled)
{
    const std::string src = source.string();
    // WritesIntoSource is a static check on the request and needs no run.
    EXPECT_TRUE(CParagraphShuffler::WritesIntoSource({src, src, "blank", 1, 1}));
    EXPECT_TRUE(CParagraphShuffler::WritesIntoSource({src, src + "/", "blank", 1, 1}));
    // The detour goes through root/x, which the test never creates.
    const std::string detour = (root / "x" / ".." / source.filename()).string();
    EXPECT_TRUE(CParagraphShuffler::WritesIntoSource({src, detour, "blank", 1, 1}));
    EXPECT_FALSE(CParagraphShuffler::WritesIntoSource({src, destination.string(), "blank", 1, 1}));
    // A subfolder of the source is not the source, and neither is an empty destination.
    EXPECT_FALSE(CParagraphShuffler::WritesIntoSource({src, src + "/inner", "blank", 1, 1}));
    EXPECT_FALSE(CParagraphShuffler::WritesIntoSource({src, "", "blank", 1, 1}));
}

struct NamingCase
{
    const char* name;
    std::string keyword;
    int articles;
    // Expected names sorted as strings, so blank10.txt comes before blank2.txt.
    std::vector<std::string> files; // sorted
};

void PrintTo(const NamingCase& c, std::ostream* os) { *os << c.name; }

class ArticleNames : public ShufflerFolders, public ::testing::WithParamInterface<NamingCase>
{
};

TEST_P(ArticleNames, KeywordThenUnpaddedNumber)
{
    WriteSource("a.txt", "text\r\n");
    ASSERT_TRUE(Run(Request(GetParam().keyword, 1, GetParam().articles)));
    EXPECT_EQ(DestinationNames(), GetParam().files);
}

// The number follows the keyword unpadded; an empty keyword leaves only the number, and spaces in
// the keyword are kept.
INSTANTIATE_TEST_SUITE_P(
    Articles, ArticleNames,
    ::testing::Values(NamingCase{"DefaultKeyword", "blank", 1, {"blank1.txt"}},
                      NamingCase{"TenthIsNotPadded",
                                 "blank",
                                 10,
                                 {"blank1.txt", "blank10.txt", "blank2.txt", "blank3.txt", "blank4.txt",
                                  "blank5.txt", "blank6.txt", "blank7.txt", "blank8.txt", "blank9.txt"}},
                      NamingCase{"EmptyKeyword", "", 2, {"1.txt", "2.txt"}},
                      NamingCase{"KeywordWithSpaces", "my story ", 1, {"my story 1.txt"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShufflerFolders, ExistingArticlesAreOverwrittenAndOtherFilesLeftAlone)
{
    WriteSource("a.txt", "new\r\n");
    fs::create_directory(destination);
    // 5000 bytes, far longer than the new article, so any leftover tail would show.
    WriteBytes(destination / "blank1.txt", std::string(5000, 'o'));
    WriteBytes(destination / "keep.txt", "mine\r\n");

    ASSERT_TRUE(Run(Request()));
    EXPECT_EQ(ReadBytes(destination / "blank1.txt"), "new\r\n");
    // Files that are not articles of this run are never touched.
    EXPECT_EQ(ReadBytes(destination / "keep.txt"), "mine\r\n");
}

// The disk fills up while an article is written: the article of the last
// run stays whole, and nothing else is left behind.
TEST_F(ShufflerFolders, FailedWriteKeepsTheExistingArticleWhole)
{
    // One paragraph of over 8000 bytes, so the article cannot fit under the 1024-byte limit.
    WriteSource("a.txt", std::string(8000, 'p') + "\r\n");
    fs::create_directory(destination);
    WriteBytes(destination / "blank1.txt", "last run\r\n");

    ShuffleResult result;
    {
        FileSizeLimit fullDisk(1024);
        result = Run(Request());
    }
    EXPECT_EQ(result.status, ShuffleResult::WriteFailed);
    EXPECT_EQ(result.path, (destination / "blank1.txt").string());
    // The reason is the standard text for EFBIG, a file grown past the limit.
    EXPECT_EQ(result.reason, std::generic_category().message(EFBIG));
    EXPECT_EQ(ReadBytes(destination / "blank1.txt"), "last run\r\n");
    // Only the old article remains, with no other file beside it.
    EXPECT_EQ(DestinationNames(), std::vector<std::string>{"blank1.txt"});
}

TEST_F(ShufflerFolders, ExistingArticlesAreCountedAndReplacedOnlyWhenConfirmed)
{
    WriteSource("a.txt", "new\r\n");
    fs::create_directory(destination);
    WriteBytes(destination / "blank1.txt", "old one\r\n");
    WriteBytes(destination / "blank3.txt", "old three\r\n");
    WriteBytes(destination / "blank4.txt", "not asked for\r\n");
    // Only names this request would write are counted: blank1 and blank3 but not blank4, and none
    // for another keyword.
    EXPECT_EQ(CParagraphShuffler::CountExistingArticles(Request("blank", 1, 3)), 2);
    EXPECT_EQ(CParagraphShuffler::CountExistingArticles(Request("other", 1, 3)), 0);

    // No comes first, so the files it must leave alone are still there when Yes replaces them.
    for (const bool replace : {false, true}) {
        std::vector<int> asked;
        std::mt19937 generator(1);
        // The callback gets the number of existing articles and decides whether the run goes on.
        const ShuffleResult result = shuffler.Run(Request("blank", 1, 3), generator, [&](int existing) {
            asked.push_back(existing);
            return replace;
        });
        EXPECT_EQ(asked, std::vector<int>{2});
        if (!replace) {
            EXPECT_EQ(result.status, ShuffleResult::Declined);
            // Declining is not an error, so it carries no message.
            EXPECT_EQ(result.Message(), "");
            EXPECT_EQ(result.articlesWritten, 0);
            EXPECT_EQ(ReadBytes(destination / "blank1.txt"), "old one\r\n");
            // A declined run writes nothing, not even the article that did not exist yet.
            EXPECT_FALSE(fs::exists(destination / "blank2.txt"));
        } else {
            EXPECT_TRUE(result) << result.Message();
            EXPECT_EQ(result.articlesWritten, 3);
            EXPECT_EQ(ReadBytes(destination / "blank1.txt"), "new\r\n");
            EXPECT_EQ(ReadBytes(destination / "blank3.txt"), "new\r\n");
        }
        EXPECT_EQ(ReadBytes(destination / "blank4.txt"), "not asked for\r\n");
    }

    // Nothing there to replace: no question.
    bool askedAgain = false;
    std::mt19937 generator(1);
    // The assignment makes the callback both answer true and record that it was called.
    EXPECT_TRUE(shuffler.Run(Request("fresh", 1, 2), generator, [&](int) { return askedAgain = true; }));
    EXPECT_FALSE(askedAgain);
}

TEST_F(ShufflerFolders, DestinationOneLevelDeepIsCreated)
{
    WriteSource("a.txt", "text\r\n");
    ASSERT_FALSE(fs::exists(destination));
    // root exists and only articles is missing, so one level is created.
    const ShuffleResult result = Run(Request("blank", 1, 2));
    ASSERT_TRUE(result) << result.Message();
    EXPECT_EQ(result.articlesWritten, 2);
    EXPECT_EQ(DestinationNames(), (std::vector<std::string>{"blank1.txt", "blank2.txt"}));
}

// --- Runs that write nothing -------------------------------------------------

struct EmptySourceCase
{
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;
};

void PrintTo(const EmptySourceCase& c, std::ostream* os) { *os << c.name; }

class EmptyCollection : public ShufflerFolders, public ::testing::WithParamInterface<EmptySourceCase>
{
};

TEST_P(EmptyCollection, IsReportedWithTheFolderAndNothingIsWritten)
{
    for (const auto& [name, bytes] : GetParam().files)
        WriteSource(name, bytes);

    // The counts are irrelevant once nothing is collected.
    const ShuffleResult result = Run(Request("blank", 3, 5));
    EXPECT_EQ(result.status, ShuffleResult::NoParagraphs);
    EXPECT_EQ(result.path, source.string());
    // The message names the source folder.
    EXPECT_TRUE(Contains(result.Message(), source.string())) << result.Message();
    EXPECT_EQ(result.articlesWritten, 0);
    EXPECT_TRUE(DestinationNames().empty());
}

INSTANTIATE_TEST_SUITE_P(Runs, EmptyCollection,
                         ::testing::Values(EmptySourceCase{"EmptyFolder", {}},
                                           EmptySourceCase{"NoTxtFile", {{"a.md", "text\r\n"}}},
                                           EmptySourceCase{"OnlyBlankLines", {{"a.txt", " \r\n\t\r\n\r\n"}, {"b.txt", ""}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each request is run twice, once for the status and once for the message, and neither may create
// the destination.
TEST_F(ShufflerFolders, MissingFoldersAreAskedForAndNothingIsCreated)
{
    WriteSource("a.txt", "text\r\n");

    ShuffleRequest noSource = Request();
    noSource.sourceFolder.clear();
    EXPECT_EQ(Run(noSource).status, ShuffleResult::MissingSource);
    EXPECT_TRUE(Contains(Run(noSource).Message(), "source folder"));

    ShuffleRequest noDestination = Request();
    noDestination.destinationFolder.clear();
    EXPECT_EQ(Run(noDestination).status, ShuffleResult::MissingDestination);
    EXPECT_TRUE(Contains(Run(noDestination).Message(), "destination folder"));

    EXPECT_FALSE(fs::exists(destination));
}

// --- Failures -----------------------------------------------------------------

struct UncreatableCase
{
    const char* name;
    const char* regularFile; // made under root before the run, or nullptr
    const char* destination; // under root
};

void PrintTo(const UncreatableCase& c, std::ostream* os) { *os << c.name; }

class UncreatableDestination : public ShufflerFolders, public ::testing::WithParamInterface<UncreatableCase>
{
};

TEST_P(UncreatableDestination, StopsWithCannotCreateAndThePath)
{
    WriteSource("a.txt", "text\r\n");
    if (GetParam().regularFile)
        WriteBytes(root / GetParam().regularFile, "not a folder");
    // The destination is replaced by a path under root that cannot be made into a folder.
    ShuffleRequest request = Request();
    request.destinationFolder = (root / GetParam().destination).string();

    const ShuffleResult result = Run(request);
    EXPECT_EQ(result.status, ShuffleResult::CannotCreateDestination);
    EXPECT_EQ(result.Message(), "Cannot create " + request.destinationFolder);
    EXPECT_EQ(result.articlesWritten, 0);
    // For TwoLevelsMissing, the intermediate folder is not made either.
    EXPECT_FALSE(fs::exists(root / "missing"));
}

// A regular file as the parent, a regular file at the destination itself, or two missing levels.
INSTANTIATE_TEST_SUITE_P(Failures, UncreatableDestination,
                         ::testing::Values(UncreatableCase{"ParentIsARegularFile", "file", "file/articles"},
                                           UncreatableCase{"DestinationIsARegularFile", "file", "file"},
                                           UncreatableCase{"TwoLevelsMissing", nullptr, "missing/articles"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShufflerFolders, UnwritableArticleStopsTheRunAndKeepsEarlierArticles)
{
    WriteSource("a.txt", "text\r\n");
    // A folder sits where the second article's file should be written.
    fs::create_directories(destination / "blank2.txt"); // a folder where the second article goes

    const ShuffleResult result = Run(Request("blank", 1, 3));
    const std::string failedPath = (destination / "blank2.txt").string();
    EXPECT_EQ(result.status, ShuffleResult::WriteFailed);
    EXPECT_EQ(result.path, failedPath);
    // Writing onto a folder fails with EISDIR.
    EXPECT_EQ(result.reason, std::generic_category().message(EISDIR));
    EXPECT_TRUE(Contains(result.Message(), failedPath) && Contains(result.Message(), result.reason))
        << result.Message();
    // The first article stays written, and the run stops before the third.
    EXPECT_EQ(result.articlesWritten, 1);
    EXPECT_EQ(ReadBytes(destination / "blank1.txt"), "text\r\n");
    EXPECT_FALSE(fs::exists(destination / "blank3.txt"));
}

TEST_F(ShufflerFolders, FullDiskIsAWriteFailure)
{
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    WriteSource("a.txt", "text\r\n");
    fs::create_directory(destination);
    // Writing through the link to /dev/full fails with ENOSPC.
    fs::create_symlink("/dev/full", destination / "blank1.txt");

    const ShuffleResult result = Run(Request());
    EXPECT_EQ(result.status, ShuffleResult::WriteFailed);
    EXPECT_EQ(result.path, (destination / "blank1.txt").string());
    EXPECT_EQ(result.reason, std::generic_category().message(ENOSPC));
}

TEST_F(ShufflerFolders, UnreadableSourceFileStopsTheRunBeforeAnyArticle)
{
    // Reading /proc/self/mem from offset 0 fails with an I/O error.
    if (!fs::exists("/proc/self/mem"))
        GTEST_SKIP() << "no /proc/self/mem";
    WriteSource("a.txt", "text\r\n");
    // b.txt sorts after a.txt, so reading fails after a good file, and still no article is
    // written.
    fs::create_symlink("/proc/self/mem", source / "b.txt");

    const ShuffleResult result = Run(Request());
    EXPECT_EQ(result.status, ShuffleResult::ReadFailed);
    EXPECT_EQ(result.path, (source / "b.txt").string());
    EXPECT_FALSE(result.reason.empty());
    EXPECT_TRUE(DestinationNames().empty());
}

TEST_F(ShufflerFolders, VanishedSourceFolderIsAReadFailureNamingIt)
{
    // The source folder is gone, so listing it fails with ENOENT and the folder's path is
    // reported.
    fs::remove(source);
    const ShuffleResult result = Run(Request());
    EXPECT_EQ(result.status, ShuffleResult::ReadFailed);
    EXPECT_EQ(result.path, source.string());
    EXPECT_EQ(result.reason, std::generic_category().message(ENOENT));
}

} // namespace
