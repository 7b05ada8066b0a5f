#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The sorted lists of the two small group dialogs. An entry shows its
// bytes through TextCodec and keeps the bytes themselves, so two entries
// that look alike still stand for their own texts. Entries are ordered by
// their shown text with letter case ignored, then by the shown text
// itself (so "Apple" comes before "apple"); an entry equal to existing ones
// goes after them.
namespace GroupDialogList {

// Inserts an entry for text at its sorted place; returns its row.
int Insert(QListWidget& list, const std::string& text);
// The bytes an entry stands for.
std::string Text(const QListWidgetItem& item);
// The selected entry, or none.
QListWidgetItem* Selected(const QListWidget& list);

} // namespace GroupDialogList

// The modal editor of one synonym group's members: add a member, replace
// one, remove one. The caller fills m_members before the dialog runs and
// reads it back when the dialog ended with OK (the close box counts as OK).
// Enter in the word field presses "Add"; elsewhere Enter and Esc do
// nothing: only "Cancel", "OK" and the close box end it.
class CGroupEditDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CGroupEditDlg(QWidget* parent = nullptr);

    // The members being edited, in their order; new ones are appended.
    std::vector<std::string> m_members;

    // Esc (and anything else that asks to reject) does nothing; "Cancel"
    // ends the dialog itself.
    void reject() override {}

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnSelChange();
    void OnAdd();
    void OnUpdate();
    void OnRemove();
    void OnCancel();

private:
    void OnInitDialog();
    // The edit box's text as bytes. Text left as it was shown keeps the
    // bytes it was shown from.
    void ReadEditText();
    bool HasMember(const std::string& text) const;
    void RemoveFirstMember(const std::string& text);
    void AppendMember(const std::string& text);
    void SetEditText(const std::string& text);

    std::string m_strEditText;
    bool m_bFreshEdit = true;
    bool m_bOpened = false;

    QLineEdit* m_pEdit;
    QPushButton* m_pAdd;
    QPushButton* m_pUpdate;
    QListWidget* m_pList;
    QPushButton* m_pRemove;
    QPushButton* m_pCancel;
    QPushButton* m_pOK;
};
