#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QListWidget;
class QPushButton;

// "Groups list": the modal choice of a synonym group by its head word. The
// caller fills m_headWords and m_groupPositions (entry i of one belongs to
// entry i of the other) and, when the dialog ends with OK, reads
// m_nChosenGroup. The list is sorted as the group editor's list is
// (GroupDialogList); an entry chooses the first group whose head word is
// identical to it, so of several groups with the same head word only the
// first can be chosen. "OK" and Enter are refused while nothing is chosen.
class CSelectGroupDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CSelectGroupDlg(QWidget* parent = nullptr);

    std::vector<std::string> m_headWords;
    std::vector<int> m_groupPositions;
    // The chosen group's position, -1 for none.
    int m_nChosenGroup = -1;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void OnSelChange();
    void OnOK();

private:
    void OnInitDialog();

    bool m_bOpened = false;
    QListWidget* m_pList;
    QPushButton* m_pCancel;
    QPushButton* m_pOK;
};
