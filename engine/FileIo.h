#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whole-file reads and writes on byte strings, with the system's error codes.
namespace FileIo {

// The whole content of a regular file, or nothing when the path is not a
// regular file, cannot be opened, or could not be read to its end.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Like ReadWholeFile, but stops reading after the first stop byte (which is
// included); the whole file when it holds none.
std::optional<std::string> ReadUpTo(const std::string& path, char stop);

struct WriteResult
{
    enum Stage { Ok, CreateFailed, WriteFailed };
    Stage stage = Ok;
    int errorCode = 0; // errno of the failing call

    explicit operator bool() const { return stage == Ok; }
};

// Creates (or truncates) the file and writes all of data. A file that could
// not be written completely is removed again, so no truncated file is left.
WriteResult WriteWholeFile(const std::string& path, std::string_view data);

// Writes data to a temporary file beside path and renames it over path, so
// the target is either the old file or the complete new one. An existing
// target's permissions carry over. Returns false, with the target untouched,
// on any failure.
bool ReplaceFileAtomically(const std::string& path, std::string_view data);

} // namespace FileIo
