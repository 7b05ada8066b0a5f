#pragma once

#include "synonyms/GroupEditor.h"

#include <string>
#include <vector>

// A group editor whose user answers as scripted: it records what it was
// shown and, when it confirms, hands back the scripted member list.
class FakeGroupEditor : public IGroupEditor
{
public:
    bool EditMembers(std::vector<std::string>& members) override
    {
        ++opened;
        shown = members;
        if (confirm)
            members = result;
        return confirm;
    }

    bool confirm = true;
    std::vector<std::string> result;
    std::vector<std::string> shown;
    int opened = 0;
};
