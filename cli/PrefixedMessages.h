#pragma once

#include "base/MessageSink.h"

#include <ostream>
#include <string>

class CProgressBar;

inline constexpr const char* PROGRAM_NAME = "quillmere-cli";

// The engine's messages as "quillmere-cli: <message>" lines, taking the
// progress bar, if any, off the line first.
class CPrefixedMessages : public IMessageSink
{
public:
    explicit CPrefixedMessages(std::ostream& out, CProgressBar* progress = nullptr);

    void ShowMessage(const std::string& text) override;

    // "quillmere-cli: text" and a line feed.
    static std::string Line(const std::string& text);

private:
    std::ostream& m_out;
    CProgressBar* m_pProgress;
};
