/*
 * Runs the dialog on a copy of the members and writes the edited list back only when the dialog is
 * accepted.
 */
#include "GroupEditorDialogs.h"

#include "GroupEditDlg.h"

bool CGroupEditorDialogs::EditMembers(std::vector<std::string>& members)
{
    CGroupEditDlg dialog(m_pParent);
    dialog.m_members = members;
    if (dialog.exec() != QDialog::Accepted)
        return false;
    members = std::move(dialog.m_members);
    return true;
}
