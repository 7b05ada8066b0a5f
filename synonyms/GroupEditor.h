#pragma once

#include <string>
#include <vector>

// The group editor dialog as the synonym list sees it. The user interface
// provides the real one; tests provide a scripted one.
class IGroupEditor
{
public:
    virtual ~IGroupEditor() = default;

    // Shows members (in their order) for editing. Returns true when the user
    // confirmed; members then holds the edited list.
    virtual bool EditMembers(std::vector<std::string>& members) = 0;
};
