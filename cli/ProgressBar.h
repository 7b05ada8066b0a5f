#pragma once

#include <cstddef>
#include <ostream>
#include <string>

// One line on a terminal, redrawn in place: a bar, "k/n" and the file being
// processed.
class CProgressBar
{
public:
    explicit CProgressBar(std::ostream& out);
    ~CProgressBar();
    CProgressBar(const CProgressBar&) = delete;
    CProgressBar& operator=(const CProgressBar&) = delete;

    // Shows that input `current` (1-based) of `total` is being processed.
    void Show(int current, int total, const std::string& name);
    // Blanks the line, so that other output starts on a clean line.
    void Clear();

    // The line Show draws, without the carriage return and padding.
    static std::string Line(int current, int total, const std::string& name);

    static constexpr int BAR_WIDTH = 30;
    static constexpr std::size_t MAX_LINE = 79;

private:
    std::ostream& m_out;
    std::size_t m_nShown = 0; // length of the line on screen
};
