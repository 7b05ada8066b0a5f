#pragma once

#include "figures/CopyFigures.h"

#include <string>

// The figures of a whole run in one line: the mean share of changed words a
// copy and the copy that changed least.
class CFiguresSummary
{
public:
    void Add(const CopyFigures& copy);

    int GetCount() const { return m_nCount; }
    double MeanChangedPercent() const;
    double LowestChangedPercent() const { return m_lowestPercent; }
    // The output of the copy that changed least (the first of equals).
    const std::string& LowestOutput() const { return m_strLowestOutput; }

    // "changed words: 6.1% a copy on average, lowest 2.0% (news (copy #1).htm)",
    // the output named without its folder; empty when nothing was added.
    std::string Line() const;

    // A share in per cent with one decimal: "6.1%".
    static std::string Percent(double percent);
    // value with the given number of decimals and a point, whatever the
    // locale: "0.712".
    static std::string Decimal(double value, int decimals);
    // A file name without the folders before it (either separator).
    static std::string FileNameOf(const std::string& path);

private:
    int m_nCount = 0;
    double m_sumPercent = 0.0;
    double m_lowestPercent = 0.0;
    std::string m_strLowestOutput;
};
