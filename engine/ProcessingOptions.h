#pragma once

#include <array>
#include <string>
#include <vector>

// The output format that writes each input once as spintax: every word the
// rewriting may replace with its synonyms as alternatives.
inline constexpr const char* SPINTAX_FORMAT = "*.spintax.txt";

// The choices of one processing run, as the wizard (or the command line)
// gathers them when the run starts.
struct ProcessingOptions
{
    bool m_bMultipleFiles = false;
    std::string m_strInput;    // input folder ending with a separator, or the input file's full path
    std::string m_strFileName; // the single input's name, without folder
    std::string m_strOutput;   // output folder ending with a separator
    std::vector<std::string> m_inputFiles; // names without folder, in list order

    int m_nLevel = 1; // 0..5
    bool m_bManualEdit = false;
    int m_nCopies = 1;                   // 1..50
    std::string m_strFormat = "*.txt";   // "*.txt", "*.htm", "*.php" or SPINTAX_FORMAT
    bool m_bSpintaxInput = false;        // the inputs hold "{a|b}" alternatives, expanded for every copy
    bool m_bFitCheck = true;             // only replacements that fit their sentence

    std::string m_strKeyword;
    bool m_bHeader = false;
    bool m_bMiddle = false;
    bool m_bFooter = false;
    bool m_bHeaderBelowTitle = false;
    std::string m_strHeader;
    std::string m_strMiddle;
    std::string m_strFooter;
    std::array<std::string, 5> m_strText;

    bool IsSpintaxOutput() const { return m_strFormat == SPINTAX_FORMAT; }
    // How many files the run writes per input: the copies, or one in
    // manual-edit mode and in spintax.
    int OutputsPerInput() const { return (m_bManualEdit || IsSpintaxOutput()) ? 1 : (m_nCopies > 1 ? m_nCopies : 1); }
};
