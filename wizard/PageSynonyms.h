#pragma once

#include "WizardPage.h"

class CGradientListBox;
class CSynonymList;
class IPrompts;
class QLabel;
class QPushButton;

// Page 2, "Synonym List": every group of the one synonym list as the line
// the file stores, in list order (so a row's index is its group's position),
// and a caption naming the list's file or warning that there is none. Its
// buttons load a synonym file, save the list, go back to the built-in list,
// and make, edit and delete groups; the group editor opens over the wizard.
class CPageSynonyms : public CWizardPage
{
    Q_OBJECT

public:
    static const QString NO_FILE_WARNING;
    static const QString BUILT_IN_CAPTION;
    static const QString REPLACE_QUESTION;
    static const QString DELETE_QUESTION;

    // The list is not owned.
    CPageSynonyms(CSynonymList* synonyms, IPrompts& prompts, QWidget* parent = nullptr);

    // Refills the rows from the list.
    void Refresh();
    // "FILE " and the list's file name; without one, the built-in list's
    // caption, or the warning when the list is empty.
    void UpdateCaption();
    // Asks where to save the list and saves it there (the list then keeps
    // that file). Returns the chosen file, or the empty text when the user
    // cancelled; whether the save worked shows in the list's changed flag.
    QString SaveToChosenFile();

public slots:
    void OnLoad();
    void OnSave();
    void OnResetToDefault();
    void OnDeleteAll();
    void OnNewGroup();
    void OnEditGroup();
    void OnDeleteGroup();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPushButton* AddButton(const QString& caption, const QString& objectName);
    // The index of the selected row, -1 when none is selected.
    int SelectedIndex() const;
    // True when the list has no file, or the user answers Yes to question.
    bool ConfirmIfListHasFile(const QString& question);
    void SetCaption(const QString& text);
    void UpdateCaptionIfNoFile();
    // Stores the folder of path (bytes) as "SynFileDir".
    static void StoreFolderOf(const std::string& path);

    CSynonymList* m_pSynonyms;
    IPrompts& m_prompts;
    QLabel* m_pCaption;
    CGradientListBox* m_pList;
};
