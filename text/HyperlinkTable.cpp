/*
 * Holds the process-wide link table and the placeholder text its entries appear as.
 */
#include "text/HyperlinkTable.h"

#include <cstdio>
#include <utility>

CHyperlinkTable g_hyperlinks;

int CHyperlinkTable::Add(std::string link)
{
    if (IsFull())
        return -1;
    m_links.push_back(std::move(link));
    return GetCount() - 1;
}

void CHyperlinkTable::Truncate(int count)
{
    // A count that is negative or not below the size leaves the table as it is.
    if (count >= 0 && count < GetCount())
        m_links.resize(static_cast<std::size_t>(count));
}

std::string CHyperlinkTable::Placeholder(int index)
{
    char text[32];
    // Index 42 gives "HYPERLINK00000042"; eight zero-padded digits cover every index below the
    // capacity.
    std::snprintf(text, sizeof text, "HYPERLINK%08d", index);
    return text;
}

void ClearHyperlinks()
{
    g_hyperlinks.Clear();
}
