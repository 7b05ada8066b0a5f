#pragma once

#include <QWidget>

#include <string>

class CExceptionList;
class CGradientListBox;
class QLineEdit;
class QPushButton;

// The list of keywords to ignore, shown and edited: wizard page 4
// "Keywords to ignore:" (with its group box) and the body of the "List of
// the exceptions" dialog (compact, without one). Every change reaches the
// list at once.
class CPageExceptions : public QWidget
{
    Q_OBJECT

public:
    enum class Form { WizardPage, Dialog };

    static const QString ADD_CAPTION;
    static const QString APPLY_CAPTION;

    // The list is not owned.
    CPageExceptions(CExceptionList* list, Form form, QWidget* parent = nullptr);

    // Shows exactly the list's entries, in order.
    void RefreshList();
    bool IsAddMode() const { return m_bAddMode; }

private slots:
    void OnSelectEntry();
    void OnAddOrApply();
    void OnRemove();
    void OnRemoveAll();

private:
    int SelectedRow() const;
    void BackToAddMode();

    CExceptionList* m_pList;
    bool m_bAddMode = true;
    std::string m_strWord;
    QLineEdit* m_pWordEdit;
    QPushButton* m_pAddOrApply;
    CGradientListBox* m_pListBox;
};
