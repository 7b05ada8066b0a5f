#pragma once

#include "base/FileIo.h"

#include <string>
#include <utility>

// Why one input of a run failed, in the words every front end shows: the
// wizard in the tooltip of the input's line, quillmere-cli on standard
// error ("quillmere-cli: in/x.txt: the input is empty").
struct InputFailure
{
    // "the input is empty"; or, for a failure the run showed as a message
    // ("Cannot write ..."), that message.
    std::string reason;
    // Whether reason went to the run's messages already.
    bool shown = false;

    // The reason as a sentence, "The input is empty."; a message shown
    // stays as it is.
    std::string Sentence() const;
    // "in/x.txt: the input is empty"; a message shown stays as it is.
    std::string About(const std::string& inputPath) const;

    static InputFailure Quiet(std::string reason) { return {std::move(reason), false}; }

    static constexpr const char* EMPTY = "the input is empty";
    static constexpr const char* NO_KNOWN_WORD = "the input holds no word the synonym list knows";
    static constexpr const char* NOT_UTF16 = "the input begins with a UTF-16 byte order mark but is not UTF-16 text";
    // "the input cannot be read: Permission denied", "the input is not a
    // regular file: it is a named pipe"; not for a file too large, which
    // the run reports as a message (TooLargeMessage).
    static std::string UnreadableReason(const FileIo::ReadFailure& failure);
    // "Cannot read in/x.txt: it is larger than 1 GiB"
    static std::string TooLargeMessage(const std::string& inputPath);
};
