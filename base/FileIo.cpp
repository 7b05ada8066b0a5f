#include "base/FileIo.h"

#include "base/Utf16.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace FileIo {

namespace {

// Closes its descriptor when it goes.
class CDescriptor
{
public:
    explicit CDescriptor(int fd) : m_fd(fd) {}
    ~CDescriptor() { Close(); }
    CDescriptor(const CDescriptor&) = delete;
    CDescriptor& operator=(const CDescriptor&) = delete;

    int Get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }
    // The result of close(2): 0, or -1 with errno set.
    int Close()
    {
        const int result = m_fd >= 0 ? ::close(m_fd) : 0;
        m_fd = -1;
        return result;
    }

private:
    int m_fd;
};

// --- reading -----------------------------------------------------------------

// Opens a regular file for reading, with its size; -1 when path is
// anything else or cannot be opened. The type is checked before the file is
// opened, and the opening does not wait either, should the path have become a
// pipe in between.
int OpenRegularFile(const std::string& path, std::uintmax_t& size)
{
    struct stat status;
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return -1;
    }
    size = static_cast<std::uintmax_t>(status.st_size);
    return fd;
}

constexpr std::size_t FIRST_LINE_CHUNK = 4096;

// The end of the first line in bytes, the start of a file: just after its
// first CR or LF, as a code unit in UTF-16 after a mark; npos when there is
// none yet. The search starts at from, the first byte not looked at before.
std::size_t FirstLineEnd(std::string_view bytes, std::size_t from)
{
    const auto order = Utf16::MarkedByteOrder(bytes);
    if (!order) {
        const auto stop = bytes.find_first_of("\r\n", from);
        return stop == std::string_view::npos ? stop : stop + 1;
    }
    const std::size_t lowByte = *order == Utf16::ByteOrder::LittleEndian ? 0 : 1;
    for (std::size_t unit = std::max<std::size_t>(2, from - from % 2); unit + 1 < bytes.size(); unit += 2) {
        const char low = bytes[unit + lowByte];
        if ((low == '\r' || low == '\n') && bytes[unit + 1 - lowByte] == '\0')
            return unit + 2;
    }
    return std::string_view::npos;
}

// Reads a regular file to its end, or, when firstLine is set, up to the
// end of its first line (FirstLineEnd).
std::optional<std::string> ReadRegularFile(const std::string& path, bool firstLine)
{
    std::uintmax_t size = 0;
    CDescriptor file(OpenRegularFile(path, size));
    if (!file)
        return std::nullopt;
    if (size > MAX_FILE_SIZE)
        return std::nullopt;

    // A whole file comes in one read, and one more byte tells its end.
    std::string content(firstLine ? FIRST_LINE_CHUNK : static_cast<std::size_t>(size) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == content.size())
            content.resize(content.size() + std::max(content.size(), FIRST_LINE_CHUNK));
        const ssize_t got = ::read(file.Get(), content.data() + filled, content.size() - filled);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        if (got == 0)
            break;
        const std::size_t end = filled + static_cast<std::size_t>(got);
        if (firstLine) {
            // A mark may only tell a UTF-16 line end once its two bytes are in.
            const std::size_t from = filled < 2 ? 0 : filled;
            const auto lineEnd = FirstLineEnd(std::string_view(content).substr(0, end), from);
            if (lineEnd != std::string_view::npos) {
                filled = lineEnd;
                break;
            }
        }
        filled = end;
        if (filled > MAX_FILE_SIZE)
            return std::nullopt; // it grew while being read
    }
    content.resize(filled);
    if (firstLine)
        content.shrink_to_fit(); // a title kept for each of thousands of inputs
    return content;
}

// What path is when it is no regular file: "a folder", "a named pipe",
// "a link to a device", "a link to a missing file"; empty for a regular
// file, or when lstat itself fails (errorCode then holds its errno).
std::string FileTypeOf(const std::string& path, int& errorCode)
{
    struct stat status;
    if (::lstat(path.c_str(), &status) != 0) {
        errorCode = errno;
        return {};
    }
    std::string link;
    if (S_ISLNK(status.st_mode)) {
        link = "a link to ";
        if (::stat(path.c_str(), &status) != 0) {
            if (errno == ENOENT)
                return link + "a missing file";
            errorCode = errno;
            return {};
        }
    }
    if (S_ISREG(status.st_mode))
        return {};
    if (S_ISDIR(status.st_mode))
        return link + "a folder";
    if (S_ISFIFO(status.st_mode))
        return link + "a named pipe";
    if (S_ISSOCK(status.st_mode))
        return link + "a socket";
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return link + "a device";
    return link + "a special file";
}

// --- writing -----------------------------------------------------------------

WriteResult Failed(WriteResult::Stage stage, int errorCode)
{
    return {stage, errorCode};
}

// A name in path's folder that no other writer of this process picks at the
// same moment.
std::string TemporaryNameBeside(const std::string& path)
{
    static std::atomic<std::uint32_t> next{std::random_device{}()};
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%08x~", static_cast<unsigned>(next.fetch_add(0x9E3779B9u)));
    return path + suffix;
}

bool WriteAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Finds the file that writing to path replaces: path itself, or the file a
// link at path names; exists tells whether there is one, and old holds its
// status then. Returns 0 or the errno of the failing call.
int FindTarget(const std::string& path, std::string& target, bool& exists, struct stat& old)
{
    target = path;
    exists = ::lstat(path.c_str(), &old) == 0;
    if (!exists)
        return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(old.st_mode))
        return 0;
    std::error_code ec;
    target = fs::weakly_canonical(fs::path(path), ec).string();
    if (ec)
        return ec.value();
    exists = ::stat(target.c_str(), &old) == 0;
    return (exists || errno == ENOENT) ? 0 : errno;
}

// Gives the new file the mode and owner of the one it replaces.
void TakeOverAttributes(int fd, const struct stat& old)
{
    ::fchmod(fd, old.st_mode & 07777);
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
        // Only a privileged writer may give a file away; anyone else keeps it.
        [[maybe_unused]] const int ignored = ::fchown(fd, old.st_uid, old.st_gid);
    }
}

enum class Durability { Cached, Synced };

// Writes into a device as it is: there is no old content to keep.
WriteResult WriteIntoDevice(const std::string& path, std::string_view data)
{
    CDescriptor device(::open(path.c_str(), O_WRONLY | O_CLOEXEC));
    if (!device)
        return Failed(WriteResult::CreateFailed, errno);
    if (!WriteAll(device.Get(), data))
        return Failed(WriteResult::WriteFailed, errno);
    if (device.Close() != 0)
        return Failed(WriteResult::WriteFailed, errno);
    return {};
}

bool WriteAndSync(int fd, std::string_view data, Durability durability)
{
    return WriteAll(fd, data) && (durability == Durability::Cached || ::fsync(fd) == 0);
}

std::string FolderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Gives the open file fd the name path, which must not exist yet; false
// with errno set when it cannot.
bool LinkAs(int fd, const std::string& path)
{
    char self[48];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
    return ::linkat(AT_FDCWD, self, AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

// The usual case, an output written for the first time or over a regular
// file: the data goes into a file that has no name yet, in path's folder,
// which takes path's name once it is complete. A write that fails leaves
// nothing behind. Nothing (std::nullopt) when the system offers no such
// file here, or path is something else than a regular file (a link, a
// folder, a device): the caller then works with a named temporary file.
std::optional<WriteResult> WriteThroughUnnamedFile(const std::string& path, std::string_view data,
                                                   Durability durability)
{
#ifdef O_TMPFILE
    CDescriptor file(::open(FolderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (!file)
        return std::nullopt;
    if (!WriteAndSync(file.Get(), data, durability))
        return Failed(WriteResult::WriteFailed, errno);
    if (LinkAs(file.Get(), path))
        return WriteResult{};
    if (errno != EEXIST)
        return std::nullopt; // no /proc, for one

    struct stat old;
    if (::lstat(path.c_str(), &old) != 0 || !S_ISREG(old.st_mode))
        return std::nullopt;
    // A file we may not write stays, although the folder would let us
    // replace it.
    if (::access(path.c_str(), W_OK) != 0)
        return Failed(WriteResult::CreateFailed, errno);
    TakeOverAttributes(file.Get(), old);
    std::string temporary;
    bool linked = false;
    for (int attempt = 0; attempt < 16 && !linked; ++attempt) {
        temporary = TemporaryNameBeside(path);
        linked = LinkAs(file.Get(), temporary);
        if (!linked && errno != EEXIST)
            return Failed(WriteResult::WriteFailed, errno);
    }
    if (!linked)
        return Failed(WriteResult::WriteFailed, EEXIST);
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return Failed(WriteResult::WriteFailed, error);
    }
    return WriteResult{};
#else
    (void)path, (void)data, (void)durability;
    return std::nullopt;
#endif
}

// Everything else, through a named temporary file beside the file that path
// names.
WriteResult WriteThroughNamedFile(const std::string& path, std::string_view data, Durability durability)
{
    std::string target;
    bool exists = false;
    struct stat old;
    if (const int error = FindTarget(path, target, exists, old); error != 0)
        return Failed(WriteResult::CreateFailed, error);
    if (exists) {
        if (S_ISDIR(old.st_mode))
            return Failed(WriteResult::CreateFailed, EISDIR);
        if (S_ISCHR(old.st_mode))
            return WriteIntoDevice(target, data);
        // A pipe would wait for a reader; a disk is not ours to overwrite.
        if (!S_ISREG(old.st_mode))
            return Failed(WriteResult::CreateFailed, EINVAL);
        if (::access(target.c_str(), W_OK) != 0)
            return Failed(WriteResult::CreateFailed, errno);
    }

    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = TemporaryNameBeside(target);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return Failed(WriteResult::CreateFailed, errno);
    }
    if (fd < 0)
        return Failed(WriteResult::CreateFailed, EEXIST);

    CDescriptor file(fd);
    if (exists)
        TakeOverAttributes(fd, old);
    bool ok = WriteAndSync(fd, data, durability);
    int error = ok ? 0 : errno;
    if (file.Close() != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return Failed(WriteResult::WriteFailed, error);
    }
    return {};
}

WriteResult ReplaceFile(const std::string& path, std::string_view data, Durability durability)
{
    // A file that is there already is replaced through a named temporary
    // file at once: an unnamed one would only fail to take its name first.
    struct stat existing;
    if (::lstat(path.c_str(), &existing) != 0) {
        if (auto written = WriteThroughUnnamedFile(path, data, durability))
            return *written;
    }
    return WriteThroughNamedFile(path, data, durability);
}

} // namespace

std::optional<std::string> ReadWholeFile(const std::string& path)
{
    return ReadRegularFile(path, false);
}

bool IsSameFile(const std::string& a, const std::string& b)
{
    std::error_code ec;
    if (fs::equivalent(a, b, ec))
        return true;
    std::error_code resolvedA;
    std::error_code resolvedB;
    const fs::path canonicalA = fs::weakly_canonical(a, resolvedA);
    const fs::path canonicalB = fs::weakly_canonical(b, resolvedB);
    return !resolvedA && !resolvedB && canonicalA == canonicalB;
}

bool IsTooLarge(const std::string& path)
{
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           static_cast<std::uintmax_t>(status.st_size) > MAX_FILE_SIZE;
}

ReadFailure WhyUnreadable(const std::string& path)
{
    int errorCode = 0;
    std::string type = FileTypeOf(path, errorCode);
    if (!type.empty())
        return {ReadFailure::NotRegularFile, 0, std::move(type)};
    if (errorCode != 0)
        return {ReadFailure::SystemError, errorCode, {}};
    if (IsTooLarge(path))
        return {ReadFailure::TooLarge, 0, {}};
    // A regular file: opening it tells the system's reason, if any.
    std::uintmax_t size = 0;
    errno = 0;
    CDescriptor file(OpenRegularFile(path, size));
    if (!file)
        return {ReadFailure::SystemError, errno != 0 ? errno : EIO, {}};
    return {ReadFailure::SystemError, EIO, {}};
}

std::optional<std::string> ReadFirstLine(const std::string& path)
{
    auto line = ReadRegularFile(path, true);
    if (!line)
        return std::nullopt;
    return Utf16::TextOfFile(std::move(*line));
}

WriteResult WriteWholeFile(const std::string& path, std::string_view data)
{
    return ReplaceFile(path, data, Durability::Cached);
}

int WhyNotWritable(const std::string& path)
{
    std::string target;
    bool exists = false;
    struct stat old;
    if (const int error = FindTarget(path, target, exists, old); error != 0)
        return error;
    if (exists) {
        if (S_ISDIR(old.st_mode))
            return EISDIR;
        if (!S_ISREG(old.st_mode) && !S_ISCHR(old.st_mode))
            return EINVAL; // as WriteWholeFile refuses it
        if (::access(target.c_str(), W_OK) != 0)
            return errno;
        if (S_ISCHR(old.st_mode))
            return 0; // written into as it is
    }
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::string probe = TemporaryNameBeside(target);
        CDescriptor file(::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (file) {
            ::unlink(probe.c_str());
            return 0;
        }
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

bool ReplaceFileAtomically(const std::string& path, std::string_view data)
{
    return static_cast<bool>(ReplaceFile(path, data, Durability::Synced));
}

} // namespace FileIo
