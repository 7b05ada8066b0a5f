/*
 * Builds text articles from the non-blank lines of one folder's .txt files and writes them into a
 * destination folder. Run drives the flow: it creates the destination, then rebuilds m_paragraphs
 * through CollectParagraphs (ListTextFiles, ReadFile, AppendParagraphs). After asking the caller
 * about existing articles, it has WriteArticle draw indices with DrawParagraphs for each numbered
 * article and hand the joined text to ReplaceFile. m_paragraphs is the only state kept between
 * calls, and WriteArticle reads it, so collection must come first. Failures travel back as
 * ShuffleResult values that carry the path and the system's text for the error.
 */
#include "ParagraphShuffler.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Written after every paragraph and once more between paragraphs, so articles use CR LF line ends
// whatever the source files used.
constexpr std::string_view LINE_END = "\r\n";

// Only the bytes A to Z change; every other byte, including each byte of a multi-byte UTF-8
// character, passes through as it is.
char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string LowerAscii(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return LowerAscii(c); });
    return lower;
}

// Case-insensitive suffix test: "notes.TXT" and "a.Txt" match, and so does a name that is exactly
// ".txt".
bool HasTextExtension(std::string_view name)
{
    constexpr std::string_view ext = ".txt";
    return name.size() >= ext.size() && LowerAscii(name.substr(name.size() - ext.size())) == ext;
}

// Turns an errno value into the system's text for it, used as ShuffleResult::reason.
std::string SystemReason(int errorNumber)
{
    return std::generic_category().message(errorNumber);
}

ShuffleResult Failure(ShuffleResult::Status status, const std::string& path, std::string reason = {})
{
    ShuffleResult result;
    result.status = status;
    result.path = path;
    result.reason = std::move(reason);
    return result;
}

// The unique_ptr calls this only for a non-null handle, so a failed fopen never reaches fclose.
struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// write may take fewer bytes than offered, so the written prefix is dropped and the rest retried;
// an interrupted call (EINTR) is retried too, and any other error returns false with errno still
// set.
bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Writes bytes into path as it is: for a device, which has no content to
// keep. Returns 0 or the errno of the step that failed.
int WriteInto(const std::string& path, std::string_view bytes)
{
    // No O_CREAT or O_TRUNC: the device must exist already, and nothing is truncated.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // errno is read before close, which could change it.
    int error = WriteAll(fd, bytes) ? 0 : errno;
    // A close error is reported only when writing succeeded, so the first failure's errno is the
    // one returned.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

// Writes bytes to a fresh file beside path, then renames it over path: a
// file already at path is either kept whole (when the disk is full, say)
// or replaced whole, never left cut short; a link at path is followed.
// Returns 0, or the errno of the step that failed, having removed the fresh
// file.
int ReplaceFile(const std::string& linkOrPath, std::string_view bytes)
{
    std::string path = linkOrPath;
    struct stat status;
    // rename over a link would replace the link itself, so a link is first resolved and the new
    // file is put in place at its target.
    if (::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        std::error_code linkError;
        path = fs::weakly_canonical(linkOrPath, linkError).string();
        if (linkError)
            return linkError.value();
    }
    // A character device cannot be renamed over, so it is written in place.
    if (::stat(path.c_str(), &status) == 0 && S_ISCHR(status.st_mode))
        return WriteInto(path, bytes);

    std::random_device entropy;
    std::string temporary;
    int fd = -1;
    // O_EXCL makes each attempt take a name no other file holds; a name clash tries a new random
    // number, up to 16 times, while any other open error ends at once.
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = path + "." + std::to_string(entropy()) + ".tmp";
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return errno;
    }
    // All 16 names were taken.
    if (fd < 0)
        return EEXIST;

    // The file is closed before the rename so that a late write error from close still stops the
    // replacement.
    int error = WriteAll(fd, bytes) ? 0 : errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    // The temporary lies in the same folder as the target, so the rename stays on one file system
    // and swaps the file in one step.
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0)
        ::unlink(temporary.c_str());
    return error;
}

} // namespace

// Ok and Declined give an empty text, for which no message is shown; read and write failures add
// the system's reason on a second line.
std::string ShuffleResult::Message() const
{
    switch (status) {
    case Ok:
        return {};
    case MissingSource:
        return "Please choose a source folder in the left tree.";
    case MissingDestination:
        return "Please choose a destination folder in the right tree or type its path.";
    case CannotCreateDestination:
        return "Cannot create " + path;
    case NoParagraphs:
        return "The source folder " + path + " holds no paragraph to draw from.";
    case ReadFailed:
        return "Cannot read " + path + ":\n" + reason;
    case WriteFailed:
        return "Cannot write " + path + ":\n" + reason;
    case Declined:
        return {};
    }
    // Reached only for a status value outside the enum.
    return {};
}

// The order matters: the destination is created before paragraphs are read, so a source with no
// paragraphs can leave a new empty destination folder behind. The user is asked only when at least
// one target exists, before any article is written. An articleCount of 0 or less writes nothing
// and returns Ok.
ShuffleResult CParagraphShuffler::Run(const ShuffleRequest& request, std::mt19937& generator,
                                      const ConfirmReplace& confirmReplace)
{
    if (request.sourceFolder.empty())
        return Failure(ShuffleResult::MissingSource, {});
    if (request.destinationFolder.empty())
        return Failure(ShuffleResult::MissingDestination, {});

    if (ShuffleResult created = EnsureDestination(request.destinationFolder); !created)
        return created;
    if (ShuffleResult collected = CollectParagraphs(request.sourceFolder); !collected)
        return collected;
    if (m_paragraphs.empty())
        return Failure(ShuffleResult::NoParagraphs, request.sourceFolder);
    if (confirmReplace) {
        const int existing = CountExistingArticles(request);
        if (existing > 0 && !confirmReplace(existing))
            return Failure(ShuffleResult::Declined, request.destinationFolder);
    }

    ShuffleResult result;
    result.paragraphsCollected = static_cast<int>(m_paragraphs.size());
    // With 5 paragraphs per article and 3 collected, this is true and some paragraphs appear
    // twice.
    result.paragraphsRepeated = request.paragraphsPerArticle > result.paragraphsCollected;
    for (int number = 1; number <= request.articleCount; ++number) {
        const std::string path = ArticlePath(request.destinationFolder, request.keyword, number);
        ShuffleResult written = WriteArticle(path, request.paragraphsPerArticle, generator);
        // The failing result takes over the progress so far, so the caller can say how many
        // articles were written before the stop.
        if (!written) {
            written.articlesWritten = result.articlesWritten;
            written.paragraphsCollected = result.paragraphsCollected;
            written.paragraphsRepeated = result.paragraphsRepeated;
            return written;
        }
        ++result.articlesWritten;
    }
    return result;
}

// Articles are numbered 1 to articleCount, as in Run; a path whose status cannot be read counts as
// absent.
int CParagraphShuffler::CountExistingArticles(const ShuffleRequest& request)
{
    int existing = 0;
    for (int number = 1; number <= request.articleCount; ++number) {
        std::error_code error;
        // A dangling link counts too: writing would go through it.
        if (fs::exists(fs::symlink_status(ArticlePath(request.destinationFolder, request.keyword, number), error)))
            ++existing;
    }
    return existing;
}

// weakly_canonical resolves links, "." and "..", so a link to the source folder matches too; if
// either path cannot be resolved, the answer is false.
bool CParagraphShuffler::WritesIntoSource(const ShuffleRequest& request)
{
    if (request.sourceFolder.empty() || request.destinationFolder.empty())
        return false;
    std::error_code sourceError;
    std::error_code destinationError;
    const fs::path source = fs::weakly_canonical(request.sourceFolder, sourceError);
    const fs::path destination = fs::weakly_canonical(request.destinationFolder, destinationError);
    if (sourceError || destinationError)
        return false;
    // "a/b/" and "a/b" name one folder.
    return source.lexically_normal() / "" == destination.lexically_normal() / "";
}

// Partial Fisher–Yates shuffle over round, which keeps its order from one round to the next. With
// collected 3 and count 5, the first round draws all three and leaves its last pick in place 2.
// The second round wants 2 and picks its first from places 0 to 1 only, so it cannot repeat that
// paragraph.
std::vector<std::size_t> CParagraphShuffler::DrawParagraphs(std::size_t collected, int count, std::mt19937& generator)
{
    std::vector<std::size_t> drawn;
    if (collected == 0 || count <= 0)
        return drawn;
    std::vector<std::size_t> round(collected);
    for (std::size_t i = 0; i < collected; ++i)
        round[i] = i;
    while (drawn.size() < static_cast<std::size_t>(count)) {
        // One round: a partial shuffle draws without replacement.
        const std::size_t wanted = std::min(collected, static_cast<std::size_t>(count) - drawn.size());
        // Only the last round can be short, so a non-empty drawn means every earlier round was
        // full.
        const bool continuing = !drawn.empty();
        for (std::size_t i = 0; i < wanted; ++i) {
            // A round after a full one must not begin with the paragraph
            // that one ended with, which it left in the last place.
            const std::size_t lastPlace = (i == 0 && continuing && collected > 1) ? collected - 2 : collected - 1;
            const std::size_t pick = std::uniform_int_distribution<std::size_t>(i, lastPlace)(generator);
            std::swap(round[i], round[pick]);
            drawn.push_back(round[i]);
        }
    }
    return drawn;
}

// Paragraphs keep file order, then line order within each file. A read failure part way through
// leaves the paragraphs of the files already read in the collection.
ShuffleResult CParagraphShuffler::CollectParagraphs(const std::string& folder)
{
    m_paragraphs.clear();
    std::vector<std::string> files;
    if (ShuffleResult listed = ListTextFiles(folder, files); !listed)
        return listed;

    std::string content;
    for (const std::string& file : files) {
        if (ShuffleResult read = ReadFile(file, content); !read)
            return read;
        AppendParagraphs(content, m_paragraphs);
    }
    return {};
}

ShuffleResult CParagraphShuffler::ListTextFiles(const std::string& folder, std::vector<std::string>& files)
{
    files.clear();
    std::error_code error;
    fs::directory_iterator it(folder, error);
    std::vector<std::pair<std::string, std::string>> found; // (sort key, path)
    // increment(error) stops the loop on an iteration error instead of throwing; the error is
    // reported after the loop.
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code statusError;
        // is_regular_file follows links, so a link to a regular .txt file is listed; an entry
        // whose status cannot be read is skipped.
        if (HasTextExtension(name) && it->is_regular_file(statusError))
            found.emplace_back(LowerAscii(name), it->path().string());
    }
    if (error)
        return Failure(ShuffleResult::ReadFailed, folder, error.message());

    // Equal keys (names differing only in case) fall back to byte order so
    // that the order never depends on the directory's internal layout.
    std::sort(found.begin(), found.end());
    for (auto& entry : found)
        files.push_back(std::move(entry.second));
    return {};
}

// The byte is read as unsigned, so bytes from 0x80 up (UTF-8 text) count as content; an empty line
// is blank.
bool CParagraphShuffler::IsBlank(std::string_view line)
{
    return std::all_of(line.begin(), line.end(),
                       [](char c) { return static_cast<unsigned char>(c) <= 0x20; });
}

// "a\r\n\r\n  b\n" gives "a" and "  b": the middle line is blank, and leading spaces stay.
void CParagraphShuffler::AppendParagraphs(std::string_view text, std::vector<std::string>& paragraphs)
{
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text = (newline == std::string_view::npos) ? std::string_view() : text.substr(newline + 1);
        // A CR is removed only before an LF; a last line without a line end keeps all its bytes.
        if (newline != std::string_view::npos && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!IsBlank(line))
            paragraphs.emplace_back(line);
    }
}

// "out", "post", 3 gives "out/post3.txt"; "/" gives "/post3.txt". The keyword is used unchanged,
// so an empty one gives "3.txt".
std::string CParagraphShuffler::ArticlePath(const std::string& destination, const std::string& keyword,
                                            int number)
{
    // A destination of "/" (chosen in the tree) must not give "//name".
    const bool hasSeparator = !destination.empty() && destination.back() == '/';
    return destination + (hasSeparator ? "" : "/") + keyword + std::to_string(number) + ".txt";
}

ShuffleResult CParagraphShuffler::EnsureDestination(const std::string& folder)
{
    std::error_code error;
    // is_directory follows links, so a link to a folder is accepted as it is.
    if (fs::is_directory(folder, error))
        return {};
    // One level only: a missing parent is the user's mistake, not ours to mend.
    fs::create_directory(folder, error);
    if (error)
        return Failure(ShuffleResult::CannotCreateDestination, folder, error.message());
    return {};
}

ShuffleResult CParagraphShuffler::ReadFile(const std::string& path, std::string& content)
{
    content.clear();
    // errno is cleared so that the reason reported is the one set by this fopen.
    errno = 0;
    FileHandle file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return Failure(ShuffleResult::ReadFailed, path, SystemReason(errno));

    char buffer[65536];
    std::size_t count = 0;
    // fread returns 0 at both end of file and error; ferror below tells the two apart.
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        content.append(buffer, count);
    if (std::ferror(file.get()))
        return Failure(ShuffleResult::ReadFailed, path, SystemReason(errno));
    return {};
}

// Two paragraphs "A" and "B" give "A\r\n\r\nB\r\n". A count of 0 or less gives an empty article,
// which is still written.
ShuffleResult CParagraphShuffler::WriteArticle(const std::string& path, int paragraphCount,
                                               std::mt19937& generator) const
{
    const std::vector<std::size_t> drawn = DrawParagraphs(m_paragraphs.size(), paragraphCount, generator);
    std::string article;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        article += m_paragraphs[drawn[i]];
        article += LINE_END;
        if (i + 1 < drawn.size())
            article += LINE_END;
    }
    if (const int error = ReplaceFile(path, article); error != 0)
        return Failure(ShuffleResult::WriteFailed, path, SystemReason(error));
    return {};
}
