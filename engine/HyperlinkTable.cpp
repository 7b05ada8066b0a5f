/*
 * Keeps a process-wide list of links; the index Add returns is turned by Placeholder into text
 * such as HYPERLINK00000007.
 */
#include "engine/HyperlinkTable.h"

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

std::string CHyperlinkTable::Placeholder(int index)
{
    char text[32];
    std::snprintf(text, sizeof text, "HYPERLINK%08d", index);
    return text;
}

void ClearHyperlinks()
{
    g_hyperlinks.Clear();
}
