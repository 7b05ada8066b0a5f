#pragma once

#include "figures/CopyFigures.h"
#include "figures/FiguresSummary.h"

#include <fstream>
#include <string>
#include <vector>

// The --report file: the figures of every copy as CSV (RFC 4180: a header
// row, CR LF line ends, fields that hold a comma, a double quote or a line
// break between double quotes with their double quotes doubled), written
// input by input, and the run's summary.
class CFiguresReport
{
public:
    // Creates (or empties) the file and writes the header row. Returns false
    // with error set when the file cannot be created.
    bool Open(const std::string& path, std::string& error);
    // One row for each copy of an input.
    void AddInput(const std::string& input, const std::vector<CopyFigures>& copies);
    // Finishes the file. Returns false when any part could not be written.
    bool Close();

    const CFiguresSummary& GetSummary() const { return m_summary; }

    static const char* const COLUMNS[7];
    // One CSV row, CR LF included.
    static std::string Row(const std::vector<std::string>& fields);
    // A field as CSV holds it.
    static std::string Field(const std::string& text);

private:
    std::ofstream m_file;
    CFiguresSummary m_summary;
};
