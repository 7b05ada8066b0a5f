#pragma once

#include <string>
#include <vector>

inline constexpr int HYPERLINK_CAPACITY = 100000;

// The links taken out of articles while they are rewritten. One table serves
// the whole process: each link of an article becomes a token that names its
// entry and shows a numbered placeholder ("HYPERLINK00000000" for entry 0);
// the numbers keep counting up across articles until the table is cleared.
class CHyperlinkTable
{
public:
    int GetCount() const { return static_cast<int>(m_links.size()); }
    bool IsFull() const { return GetCount() >= HYPERLINK_CAPACITY; }
    // Stores the link and returns its index, or -1 when the table is full.
    int Add(std::string link);
    const std::string& Get(int index) const { return m_links[static_cast<std::size_t>(index)]; }
    void Clear() { m_links.clear(); }
    // Forgets every entry from index count on.
    void Truncate(int count);

    static std::string Placeholder(int index);

private:
    std::vector<std::string> m_links;
};

extern CHyperlinkTable g_hyperlinks;

// Empties the process-wide table; new work numbers its links from 0 again.
void ClearHyperlinks();
