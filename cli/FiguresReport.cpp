/*
 * Builds the --report CSV in memory and writes it once. Open checks that the path can be written,
 * stores it and starts the text with the header row. AddInput appends one row per copy and adds
 * each copy to the run's summary. Close writes the whole text to the stored path. Calls go Open,
 * then AddInput any number of times, then Close; every row is built by Row, which joins fields
 * quoted by Field.
 */
#include "cli/FiguresReport.h"

#include "base/FileIo.h"

#include <system_error>

const char* const CFiguresReport::COLUMNS[7] = {
    "input",
    "output",
    "words",
    "changed words",
    "changed %",
    "resemblance to input",
    "highest resemblance to another copy",
};

bool CFiguresReport::Open(const std::string& path, std::string& error)
{
    // A nonzero code becomes a message through the generic category; the path and text are left
    // untouched when the check fails.
    if (const int why = FileIo::WhyNotWritable(path); why != 0) {
        error = std::generic_category().message(why);
        return false;
    }
    m_strPath = path;
    m_text = Row(std::vector<std::string>(std::begin(COLUMNS), std::end(COLUMNS)));
    return true;
}

void CFiguresReport::AddInput(const std::string& input, const std::vector<CopyFigures>& copies)
{
    for (std::size_t k = 0; k < copies.size(); ++k) {
        const CopyFigures& copy = copies[k];
        // When this has no value, the last field of the row stays empty.
        const auto highest = HighestResemblanceToOtherCopy(copies, k);
        m_text += Row({
            input,
            copy.output,
            std::to_string(copy.words),
            std::to_string(copy.changedWords),
            CFiguresSummary::Decimal(copy.ChangedPercent(), 1),
            CFiguresSummary::Decimal(copy.resemblanceToInput, 3),
            highest ? CFiguresSummary::Decimal(*highest, 3) : std::string(),
        });
        m_summary.Add(copy);
    }
}

bool CFiguresReport::Close(std::string& error)
{
    const FileIo::WriteResult written = FileIo::WriteWholeFile(m_strPath, m_text);
    if (!written)
        error = std::generic_category().message(written.errorCode);
    return static_cast<bool>(written);
}

std::string CFiguresReport::Row(const std::vector<std::string>& fields)
{
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            row += ',';
        row += Field(fields[i]);
    }
    return row + "\r\n";
}

std::string CFiguresReport::Field(const std::string& text)
{
    // Text with no comma, double quote, CR or LF is returned as it is. For example, a,b becomes
    // "a,b" and say "hi" becomes "say ""hi""".
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}
