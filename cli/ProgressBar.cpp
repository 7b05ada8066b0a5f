/*
 * Draws and erases a one-line progress display using carriage returns. Show remembers how many
 * characters it drew, so that a shorter line is padded over a longer one and Clear blanks exactly
 * that many. The destructor clears, so the terminal is left on a blank line.
 */
#include "cli/ProgressBar.h"

CProgressBar::CProgressBar(std::ostream& out)
    : m_out(out)
{
}

CProgressBar::~CProgressBar()
{
    Clear();
}

std::string CProgressBar::Line(int current, int total, const std::string& name)
{
    // Example: with current 3 and total 10, two inputs are finished, so 2 * 30 / 10 = 6 '#' and 24
    // '.' are drawn, followed by "3/10 ".
    const int finished = current > 0 ? current - 1 : 0;
    const int filled = total > 0 ? finished * BAR_WIDTH / total : 0;
    std::string line = "[" + std::string(static_cast<std::size_t>(filled), '#') +
                       std::string(static_cast<std::size_t>(BAR_WIDTH - filled), '.') + "] " +
                       std::to_string(current) + "/" + std::to_string(total) + " ";
    if (line.size() + name.size() <= MAX_LINE)
        return line + name;
    // Keep the end of a long name: it is the part that tells files apart.
    const std::size_t room = MAX_LINE > line.size() + 3 ? MAX_LINE - line.size() - 3 : 0;
    return line + "..." + name.substr(name.size() - room);
}

void CProgressBar::Show(int current, int total, const std::string& name)
{
    const std::string line = Line(current, total, name);
    m_out << '\r' << line;
    if (line.size() < m_nShown)
        m_out << std::string(m_nShown - line.size(), ' ');
    m_out.flush();
    m_nShown = line.size();
}

void CProgressBar::Clear()
{
    if (m_nShown == 0)
        return;
    m_out << '\r' << std::string(m_nShown, ' ') << '\r';
    m_out.flush();
    m_nShown = 0;
}
