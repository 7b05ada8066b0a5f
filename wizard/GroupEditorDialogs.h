#pragma once

#include "synonyms/GroupEditor.h"

class QWidget;

// The synonym list's group editor as the user sees it: every EditMembers
// runs a modal CGroupEditDlg owned by the given window.
class CGroupEditorDialogs : public IGroupEditor
{
public:
    // The parent is not owned; it may be null.
    explicit CGroupEditorDialogs(QWidget* parent) : m_pParent(parent) {}

    bool EditMembers(std::vector<std::string>& members) override;

private:
    QWidget* m_pParent;
};
