#pragma once

#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// What one press of "Create" asks for. Paths and the keyword are byte
// strings exactly as the file system takes them.
struct ShuffleRequest
{
    std::string sourceFolder;
    std::string destinationFolder;
    std::string keyword = "blank";
    int paragraphsPerArticle = 1;
    int articleCount = 1;
};

// The outcome of a run or of one of its steps.
struct ShuffleResult
{
    enum Status
    {
        Ok,
        MissingSource,
        MissingDestination,
        CannotCreateDestination,
        NoParagraphs,
        ReadFailed,
        WriteFailed,
        Declined // the user kept the existing articles
    };

    Status status = Ok;
    std::string path;   // the folder or file the status is about
    std::string reason; // the system's text for the failing call
    int articlesWritten = 0;
    // The size of the paragraph collection, and whether it was too small
    // for an article to hold every paragraph at most once.
    int paragraphsCollected = 0;
    bool paragraphsRepeated = false;

    explicit operator bool() const { return status == Ok; }

    // The text shown to the user; empty for Ok and Declined.
    std::string Message() const;
};

// Builds articles out of the paragraphs of the *.txt files of one folder.
// A paragraph is a non-blank line, kept byte for byte as read. An article
// holds each paragraph at most once while the collection has enough of
// them; otherwise it uses all of them and repeats as few as it must.
class CParagraphShuffler
{
public:
    // Asked, before anything is written, when some of the articles to
    // write exist already; gets how many and returns whether to replace
    // them.
    using ConfirmReplace = std::function<bool(int existing)>;

    // The whole generation: destination folder, paragraph collection,
    // articles. Stops at the first failure; articles already written stay.
    // Without confirmReplace existing articles are replaced.
    ShuffleResult Run(const ShuffleRequest& request, std::mt19937& generator,
                      const ConfirmReplace& confirmReplace = {});

    // How many of the articles the request would write exist already.
    static int CountExistingArticles(const ShuffleRequest& request);

    // Whether the request writes into its own source folder (however the
    // two are spelled), so that the next run would read the new articles.
    static bool WritesIntoSource(const ShuffleRequest& request);

    // The paragraphs of one article as indices into a collection of
    // collected paragraphs: count draws in random order, no index twice
    // while count <= collected; beyond that every index once per round and
    // never the same one twice in a row (when there are two or more).
    static std::vector<std::size_t> DrawParagraphs(std::size_t collected, int count, std::mt19937& generator);

    // Rebuilds the collection from the folder's *.txt files, in name order.
    ShuffleResult CollectParagraphs(const std::string& folder);

    const std::vector<std::string>& Paragraphs() const { return m_paragraphs; }

    // The full paths of the folder's regular files whose names end in
    // ".txt" in any letter case, ordered by name with letter case ignored.
    static ShuffleResult ListTextFiles(const std::string& folder, std::vector<std::string>& files);

    // True when the line holds nothing but spaces and control characters.
    static bool IsBlank(std::string_view line);

    // Appends the non-blank lines of text. A line ends at CR LF or at a lone
    // LF and is stored without its line end.
    static void AppendParagraphs(std::string_view text, std::vector<std::string>& paragraphs);

    // destination + "/" + keyword + number + ".txt".
    static std::string ArticlePath(const std::string& destination, const std::string& keyword, int number);

private:
    static ShuffleResult EnsureDestination(const std::string& folder);
    static ShuffleResult ReadFile(const std::string& path, std::string& content);
    ShuffleResult WriteArticle(const std::string& path, int paragraphCount, std::mt19937& generator) const;

    std::vector<std::string> m_paragraphs;
};
