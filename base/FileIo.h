#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Whole-file reads and writes on byte strings, with the system's error codes.
namespace FileIo {

// The largest file that is read whole (1 GiB): the lengths and counts the
// engine derives from an article stay within 32 bits.
inline constexpr std::uintmax_t MAX_FILE_SIZE = std::uintmax_t{1} << 30;

// The whole content of a regular file, or nothing when the path is not a
// regular file, cannot be opened, is larger than MAX_FILE_SIZE, or could not
// be read to its end. Whether it is a regular file is checked before it is
// opened, so a pipe or a device is never waited on.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Whether the two paths name the same file: the same file on disk when
// both exist, else the same path once links, "." and ".." are resolved.
bool IsSameFile(const std::string& a, const std::string& b);

// Whether path is a regular file larger than MAX_FILE_SIZE.
bool IsTooLarge(const std::string& path);

// Why a file was not read.
struct ReadFailure
{
    enum Kind { SystemError, NotRegularFile, TooLarge };
    Kind kind = SystemError;
    int errorCode = 0;    // SystemError: the errno of the failing call
    std::string fileType; // NotRegularFile: "a named pipe", "a link to a device", "a link to a missing file", ...
};

// Why ReadWholeFile gave nothing for path, told from what path is now:
// not a regular file (a link to one is followed), larger than
// MAX_FILE_SIZE, or the system's error in opening it. Never waits on a pipe.
ReadFailure WhyUnreadable(const std::string& path);

// The first line of a regular file as text: up to and including its first
// CR or LF, converted to UTF-8 from UTF-16 after a byte order mark (see
// Utf16::TextOfFile); the whole file when it holds neither. Nothing under
// the same conditions as ReadWholeFile (a file above MAX_FILE_SIZE
// included), and for a mark followed by bytes that are not UTF-16.
std::optional<std::string> ReadFirstLine(const std::string& path);

struct WriteResult
{
    enum Stage { Ok, CreateFailed, WriteFailed };
    Stage stage = Ok;
    int errorCode = 0; // errno of the failing call

    explicit operator bool() const { return stage == Ok; }
};

// Writes data to a temporary file in path's folder and renames it over
// path, so that path is always either the old file, untouched, or the
// complete new one: a write that fails (a full disk) removes the temporary
// file and leaves an existing file exactly as it was. A link is written
// through; a replaced file keeps its permissions (and its owner where the
// system allows); a character device (/dev/null) is written into. A folder,
// a pipe or another special file, and a file that may not be written, are
// refused as a creation failure.
WriteResult WriteWholeFile(const std::string& path, std::string_view data);

// Why WriteWholeFile could not write path now: 0 when it could, else the
// errno that stands in the way (ENOENT: a missing folder, ENOTDIR: a part
// of the path is a file, EISDIR: path is a folder, EACCES, EROFS, ...). A
// file is made and removed again beside the one path names to find out.
int WhyNotWritable(const std::string& path);

// The same, with the new content flushed to the disk before it replaces the
// old: for a file whose loss costs the user more than the time it takes
// (the synonym list). Returns false, with the target untouched, on failure.
bool ReplaceFileAtomically(const std::string& path, std::string_view data);

} // namespace FileIo
