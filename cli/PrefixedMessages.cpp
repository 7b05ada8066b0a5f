/*
 * Writes each engine message as one prefixed line and flushes it at once, clearing the progress
 * bar first so the two never share a line.
 */
#include "cli/PrefixedMessages.h"

#include "cli/ProgressBar.h"

CPrefixedMessages::CPrefixedMessages(std::ostream& out, CProgressBar* progress)
    : m_out(out)
    , m_pProgress(progress)
{
}

void CPrefixedMessages::ShowMessage(const std::string& text)
{
    if (m_pProgress)
        m_pProgress->Clear();
    m_out << Line(text);
    m_out.flush();
}

std::string CPrefixedMessages::Line(const std::string& text)
{
    return std::string(PROGRAM_NAME) + ": " + text + "\n";
}
