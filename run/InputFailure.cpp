/*
 * Turns why one input failed into the words the front ends show. Sentence and About format the
 * stored reason unless it was already shown as a message. The static members build the reasons for
 * a file that could not be read.
 */
#include "run/InputFailure.h"

#include "base/TextUtil.h"

#include <system_error>

std::string InputFailure::Sentence() const
{
    if (shown || reason.empty())
        return reason;
    std::string sentence = reason + ".";
    // Only the first byte is raised, as ASCII: "the input is empty" becomes "The input is empty.".
    sentence[0] = ToUpperAscii(sentence[0]);
    return sentence;
}

std::string InputFailure::About(const std::string& inputPath) const
{
    return shown ? reason : inputPath + ": " + reason;
}

std::string InputFailure::UnreadableReason(const FileIo::ReadFailure& failure)
{
    switch (failure.kind) {
    case FileIo::ReadFailure::NotRegularFile:
        return "the input is not a regular file: it is " + failure.fileType;
    case FileIo::ReadFailure::TooLarge:
        return "the input is larger than 1 GiB";
    case FileIo::ReadFailure::SystemError:
        break;
    }
    // SystemError, and any kind not listed above, ends here: the error code is turned into its
    // standard text through the generic category, such as "Permission denied".
    return "the input cannot be read: " + std::generic_category().message(failure.errorCode);
}

std::string InputFailure::TooLargeMessage(const std::string& inputPath)
{
    return "Cannot read " + inputPath + ": it is larger than 1 GiB";
}
