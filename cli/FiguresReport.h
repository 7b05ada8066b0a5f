#pragma once

#include "figures/CopyFigures.h"
#include "figures/FiguresSummary.h"

#include <string>
#include <vector>

// The --report file: the figures of every copy as CSV (RFC 4180: a header
// row, CR LF line ends, fields that hold a comma, a double quote or a line
// break between double quotes with their double quotes doubled), gathered
// input by input, and the run's summary. The file is written when the run
// ends, through a temporary file that then takes its name: a run that is
// interrupted leaves no half report, and an earlier report stays whole.
class CFiguresReport
{
public:
    // Starts the report with its header row, once a file could be written
    // at path. Returns false with the reason in words in error when it
    // could not (a missing folder, a folder that takes no files, a folder
    // at path).
    bool Open(const std::string& path, std::string& error);
    // One row for each copy of an input.
    void AddInput(const std::string& input, const std::vector<CopyFigures>& copies);
    // Writes the file. Returns false with the reason in words in error when
    // it could not be written.
    bool Close(std::string& error);

    const CFiguresSummary& GetSummary() const { return m_summary; }

    static const char* const COLUMNS[7];
    // One CSV row, CR LF included.
    static std::string Row(const std::vector<std::string>& fields);
    // A field as CSV holds it.
    static std::string Field(const std::string& text);

private:
    std::string m_strPath;
    std::string m_text;
    CFiguresSummary m_summary;
};
