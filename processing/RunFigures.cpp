/*
 * Turns each output's figures into tooltip and result lines. AddCopies and AddEdited return the
 * tooltip text for one input and keep the figures. AddRows, called once after all inputs, adds a
 * summary row for the engine copies (only if there were any) and then one row for each edited
 * input.
 */
#include "RunFigures.h"

#include "wizard/PageInfo.h"
#include "wizard/TextCodec.h"

namespace {

QString Decimal(double value, int decimals)
{
    return QString::fromStdString(CFiguresSummary::Decimal(value, decimals));
}

QString Percent(double percent)
{
    return QString::fromStdString(CFiguresSummary::Percent(percent));
}

QString FileNameOf(const std::string& path)
{
    return TextCodec::PathToDisplay(CFiguresSummary::FileNameOf(path));
}

} // namespace

QString CRunFigures::AddCopies(const std::vector<CopyFigures>& copies)
{
    QStringList lines;
    for (std::size_t k = 0; k < copies.size(); ++k) {
        lines << OutputLine(copies, k);
        m_summary.Add(copies[k]);
        // All outputs are counted but only the first MAX_TOOLTIP_LINES lines are kept. With a
        // limit of N and N+5 outputs, the summary tip ends with "... and 5 more outputs".
        if (m_nOutputs++ < MAX_TOOLTIP_LINES)
            m_outputLines << lines.back();
    }
    return lines.join(QLatin1Char('\n'));
}

QString CRunFigures::AddEdited(const CopyFigures& edited)
{
    m_edited.push_back(edited);
    // An edited article is passed as a one-element list, with k as 0.
    return OutputLine({edited}, 0);
}

void CRunFigures::AddRows(CPageInfo& results) const
{
    if (m_summary.GetCount() > 0) {
        QStringList tip = m_outputLines;
        if (m_nOutputs > MAX_TOOLTIP_LINES)
            tip << QStringLiteral("... and %1 more outputs: each input's row shows its own.")
                       .arg(m_nOutputs - MAX_TOOLTIP_LINES);
        results.AddLine(TextCodec::PathToDisplay(m_summary.Line()), tip.join(QLatin1Char('\n')));
    }
    for (const CopyFigures& edited : m_edited)
        results.AddLine(EditedRow(edited), OutputLine({edited}, 0));
}

QString CRunFigures::OutputLine(const std::vector<CopyFigures>& copies, std::size_t k)
{
    const CopyFigures& copy = copies[k];
    // One arg() call: a file name may itself hold "%1".
    QString line = QStringLiteral("%1: %2 words, %3 changed (%4); resemblance to the input %5")
                       .arg(FileNameOf(copy.output), QString::number(copy.words), QString::number(copy.changedWords),
                            Percent(copy.ChangedPercent()), Decimal(copy.resemblanceToInput, 3));
    // Added only when HighestResemblanceToOtherCopy gives a value for copy k.
    if (const auto highest = HighestResemblanceToOtherCopy(copies, k))
        line += QStringLiteral(", to another copy at most %1").arg(Decimal(*highest, 3));
    return line;
}

QString CRunFigures::EditedRow(const CopyFigures& edited)
{
    // Built with one arg() call, as in OutputLine, so a "%1" inside the file name is not replaced.
    return QStringLiteral("changed words: %1 of %2 (%3), %4")
        .arg(QString::number(edited.changedWords), QString::number(edited.words), Percent(edited.ChangedPercent()),
             FileNameOf(edited.output));
}
