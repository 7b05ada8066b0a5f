#include "engine/FileIo.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace FileIo {

namespace {

bool IsRegularFile(const std::string& path)
{
    std::error_code ec;
    return fs::is_regular_file(fs::path(path), ec);
}

// Whether the open file is a regular file (not a folder, device or pipe),
// and its size.
bool IsRegularFile(std::FILE* file, std::size_t& size)
{
#if defined(__unix__) || defined(__APPLE__)
    struct stat status;
    if (::fstat(fileno(file), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    size = static_cast<std::size_t>(status.st_size);
    return true;
#else
    (void)file;
    size = 0;
    return true; // a folder fails at its first read
#endif
}

bool WriteAll(std::FILE* file, std::string_view data)
{
    return data.empty() || std::fwrite(data.data(), 1, data.size(), file) == data.size();
}

// Our reads and writes are whole buffers: the stream's own buffer would only
// add a copy, a stat call and a split write.
std::FILE* OpenUnbuffered(const std::string& path, const char* mode)
{
    std::FILE* file = std::fopen(path.c_str(), mode);
    if (file)
        std::setvbuf(file, nullptr, _IONBF, 0);
    return file;
}

std::string TemporaryNameBeside(const std::string& path)
{
    static std::mt19937 generator{std::random_device{}()};
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%08x~", static_cast<unsigned>(generator()));
    return path + suffix;
}

// The new content must be on disk before it replaces the old file.
bool SyncToDisk(std::FILE* file)
{
#if defined(__unix__) || defined(__APPLE__)
    return ::fsync(fileno(file)) == 0;
#else
    (void)file;
    return true;
#endif
}

// Reads a regular file until its end or until the stop byte (kept); a stop
// byte of -1 reads it all.
std::optional<std::string> ReadRegularFile(const std::string& path, int stop)
{
    std::FILE* file = OpenUnbuffered(path, "rb");
    if (!file)
        return std::nullopt;
    std::size_t sizeHint = 0;
    if (!IsRegularFile(file, sizeHint)) {
        std::fclose(file);
        return std::nullopt;
    }

    std::string content;
    if (stop < 0)
        content.reserve(sizeHint);
    char buffer[1 << 16];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        const void* found = stop < 0 ? nullptr : std::memchr(buffer, stop, got);
        if (found) {
            content.append(buffer, static_cast<std::size_t>(static_cast<const char*>(found) - buffer) + 1);
            break;
        }
        content.append(buffer, got);
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed)
        return std::nullopt;
    return content;
}

} // namespace

std::optional<std::string> ReadUpTo(const std::string& path, char stop)
{
    return ReadRegularFile(path, static_cast<unsigned char>(stop));
}

std::optional<std::string> ReadWholeFile(const std::string& path)
{
    return ReadRegularFile(path, -1);
}

WriteResult WriteWholeFile(const std::string& path, std::string_view data)
{
    errno = 0;
    std::FILE* file = OpenUnbuffered(path, "wb");
    if (!file)
        return {WriteResult::CreateFailed, errno};

    errno = 0;
    bool written = WriteAll(file, data) && std::fflush(file) == 0;
    int error = errno;
    if (std::fclose(file) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) {
        if (IsRegularFile(path))
            std::remove(path.c_str());
        return {WriteResult::WriteFailed, error};
    }
    return {};
}

bool ReplaceFileAtomically(const std::string& path, std::string_view data)
{
    std::error_code ec;
    // A link keeps pointing at the file: the new content replaces the file
    // it names, not the link itself.
    fs::path target(path);
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        target = fs::weakly_canonical(target, ec);
        if (ec)
            return false;
    }
    const auto oldStatus = fs::status(target, ec);
    if (fs::exists(oldStatus) && !fs::is_regular_file(oldStatus))
        return false;

    std::string temporary;
    std::FILE* file = nullptr;
    for (int attempt = 0; attempt < 16 && !file; ++attempt) {
        temporary = TemporaryNameBeside(target.string());
        file = OpenUnbuffered(temporary, "wbx");
        if (!file && errno != EEXIST)
            return false;
    }
    if (!file)
        return false;

    bool ok = WriteAll(file, data) && std::fflush(file) == 0 && SyncToDisk(file);
    ok = (std::fclose(file) == 0) && ok;
    if (ok && fs::exists(oldStatus))
        fs::permissions(temporary, oldStatus.permissions(), fs::perm_options::replace, ec);
    if (ok) {
        fs::rename(temporary, target, ec);
        ok = !ec;
    }
    if (!ok)
        std::remove(temporary.c_str());
    return ok;
}

} // namespace FileIo
