#pragma once

#include "WizardPage.h"

class CGradientListBox;
class CSynonymList;
class IPrompts;
class QLabel;

// Page 2, "Synonym List": every group of the one synonym list as the line
// the file stores, in list order (so a row's index is its group's position),
// and a caption naming the list's file or warning that there is none.
class CPageSynonyms : public CWizardPage
{
    Q_OBJECT

public:
    static const QString NO_FILE_WARNING;

    // The list is not owned.
    CPageSynonyms(CSynonymList* synonyms, IPrompts& prompts, QWidget* parent = nullptr);

    // Refills the rows from the list.
    void Refresh();
    // "FILE " and the list's file name, or the warning when it has none.
    void UpdateCaption();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    CSynonymList* m_pSynonyms;
    IPrompts& m_prompts;
    QLabel* m_pCaption;
    CGradientListBox* m_pList;
};
