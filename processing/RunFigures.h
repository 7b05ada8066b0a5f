#pragma once

#include "figures/CopyFigures.h"
#include "figures/FiguresSummary.h"

#include <QString>
#include <QStringList>

#include <vector>

class CPageInfo;

// The figures of one wizard run for its results page: each input's row
// gets its outputs' figures as its tooltip; after the rows, an automatic
// run gets one summary row, a manual-edit run one row per edited article
// with its changed words.
class CRunFigures
{
public:
    // The copies of an input of an automatic run (none when it failed).
    // Returns the tooltip of the input's row.
    QString AddCopies(const std::vector<CopyFigures>& copies);
    // An article edited by hand, as written. Returns the tooltip of its row.
    QString AddEdited(const CopyFigures& edited);

    // Appends the rows that follow the results (none when nothing was
    // measured).
    void AddRows(CPageInfo& results) const;

    // At most this many outputs are listed in the summary row's tooltip.
    static constexpr int MAX_TOOLTIP_LINES = 100;

    // "news (copy #1).htm: 310 words, 19 changed (6.1%); resemblance to the
    // input 0.712, to another copy at most 0.655".
    static QString OutputLine(const std::vector<CopyFigures>& copies, std::size_t k);
    // "changed words: 12 of 310 (3.9%), news.htm".
    static QString EditedRow(const CopyFigures& edited);

private:
    CFiguresSummary m_summary;
    QStringList m_outputLines;
    int m_nOutputs = 0;
    std::vector<CopyFigures> m_edited;
};
