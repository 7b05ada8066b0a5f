#pragma once

#include "WizardPage.h"

#include <array>

class IPrompts;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// Page 3, "Synonym replace levels:": level 0 to 5 or manual editing, and the
// number of copies per input. The values start at level 1, one copy, unless
// the wizard shows the choice stored by the last Process.
class CPageLevels : public CWizardPage
{
    Q_OBJECT

public:
    static constexpr int MIN_COPIES = 1;
    static constexpr int MAX_COPIES = 50;
    // The level stored for manual editing.
    static constexpr int MANUAL_EDIT_LEVEL = 99;

    CPageLevels(IPrompts& prompts, QWidget* parent = nullptr);

    int GetLevel() const { return m_nLevel; }
    bool IsManualEdit() const { return m_bManualEdit; }
    // The caption of the level chosen last, e.g. "Level 1 (15%)".
    const QString& GetLevelText() const { return m_strLevelText; }
    int GetCopies() const { return m_nCopies; }

    // Takes the copies edit into the value; an entry that is not a whole
    // number from 1 to 50 is refused with a message, the focus goes to the
    // edit and the previous value stays: the result is then false.
    bool ReadCopies();

    // "Only replacements that fit the sentence": whether it is ticked (and
    // can be: see DisableFitCheck).
    bool IsFitCheck() const;
    // The user's choice, kept for the next start also while the box is
    // disabled.
    bool IsFitCheckWanted() const;
    void SetFitCheck(bool on);
    // The check cannot be made (its language model cannot be read): the box
    // is unticked and disabled, its tooltip tells why.
    void DisableFitCheck(const QString& why);

    // Shows a stored choice: level 0 to 5, or MANUAL_EDIT_LEVEL (manual
    // editing over level 1), and the copies. A value out of range leaves
    // its default.
    void ShowStoredChoice(int level, int copies);

private:
    void OnLevel(int level);
    void OnManualEdit();
    void SetCopiesEnabled(bool enabled);

    IPrompts& m_prompts;
    int m_nLevel = 1;
    bool m_bManualEdit = false;
    QString m_strLevelText;
    int m_nCopies = 1;

    QLabel* m_pMake;
    QLineEdit* m_pCopiesEdit;
    QLabel* m_pCopies;
    std::array<QRadioButton*, 6> m_levelButtons{};
    QRadioButton* m_pManualEdit;
    QCheckBox* m_pFitCheck;
    bool m_bFitCheckWanted = true; // while the box is disabled
};
