#pragma once

#include <string>
#include <vector>

// The articles one run processes: a single file, or the *.txt entries
// directly in a folder that are not folders themselves, in the order of the
// wizard's file list. A pipe, a device or a dangling link among them is an
// input too, which the run fails with its reason.
class CInputSet
{
public:
    struct Entry
    {
        std::string path; // as it is opened
        std::string name; // without folder: the base of the output name
    };

    // Reads INPUT: a regular file gives single-file mode, a folder
    // multiple-files mode. Anything else (missing, unreadable folder, device)
    // returns false with a one-line reason in error.
    bool Read(const std::string& input, std::string& error);

    bool IsMultipleFiles() const { return m_bMultipleFiles; }
    // Multiple-files mode: the folder with exactly one "/" at its end.
    // Single-file mode: the input file's path as given.
    const std::string& GetInput() const { return m_strInput; }
    const std::vector<Entry>& GetEntries() const { return m_entries; }

    // Whether a folder's file takes part: its name ends in ".txt", letter case
    // ignored.
    static bool IsArticleName(const std::string& name);
    // The list order: names compared with A-Z lowered, byte by byte (as
    // unsigned bytes); names equal that way are ordered by their raw bytes.
    static bool ComesBefore(const std::string& a, const std::string& b);
    // path with its trailing "/" removed and exactly one put back.
    static std::string WithOneTrailingSlash(const std::string& path);

private:
    bool ReadFolder(const std::string& folder, std::string& error);

    bool m_bMultipleFiles = false;
    std::string m_strInput;
    std::vector<Entry> m_entries;
};
