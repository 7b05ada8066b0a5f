/*
 * Folds each copy's changed-word share into a running count, sum and lowest share, and turns them
 * into one summary line. Add is called once per copy before the mean, the lowest or Line is read.
 */
#include "figures/FiguresSummary.h"

#include <charconv>

void CFiguresSummary::Add(const CopyFigures& copy)
{
    const double percent = copy.ChangedPercent();
    // The first copy always sets the lowest share, so the zero it starts at never wins. A later
    // copy with an equal share leaves the earlier one in place.
    if (m_nCount == 0 || percent < m_lowestPercent) {
        m_lowestPercent = percent;
        m_strLowestOutput = copy.output;
    }
    ++m_nCount;
    m_sumPercent += percent;
}

double CFiguresSummary::MeanChangedPercent() const
{
    return m_nCount > 0 ? m_sumPercent / m_nCount : 0.0;
}

std::string CFiguresSummary::Line() const
{
    if (m_nCount == 0)
        return {};
    return "changed words: " + Percent(MeanChangedPercent()) + " a copy on average, lowest " +
           Percent(m_lowestPercent) + " (" + FileNameOf(m_strLowestOutput) + ")";
}

std::string CFiguresSummary::Percent(double percent)
{
    return Decimal(percent, 1) + "%";
}

std::string CFiguresSummary::FileNameOf(const std::string& path)
{
    const auto slash = path.find_last_of("/\\");
    // For example, "out\\news.htm" or "out/news.htm" gives "news.htm"; a path without either
    // separator comes back whole.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string CFiguresSummary::Decimal(double value, int decimals)
{
    // Not printf: the point must not follow the user's locale.
    char text[64];
    // The fixed format with 1 decimal turns 2.0 into "2.0". The result ends where to_chars stops
    // writing, so the text needs no terminator.
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
    return std::string(text, end);
}
