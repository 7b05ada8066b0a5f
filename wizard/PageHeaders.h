#pragma once

#include "WizardPage.h"

#include <string>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

// Page 5, "Headers, middles and footers": the keyword and the header,
// middle and footer paragraphs, each switched on by its check box. The
// values are taken from the controls only on the check boxes' clicks and
// when a run starts; paragraph line breaks are CR LF.
class CPageHeaders : public CWizardPage
{
    Q_OBJECT

public:
    static const QString BELOW_TITLE_CAPTION;

    struct Values
    {
        std::string m_strKeyword;
        bool m_bHeader = false;
        bool m_bHeaderBelowTitle = false;
        std::string m_strHeader;
        bool m_bMiddle = false;
        std::string m_strMiddle;
        bool m_bFooter = false;
        std::string m_strFooter;
    };

    explicit CPageHeaders(QWidget* parent = nullptr);

    const Values& GetValues() const { return m_values; }
    // Sets the values, puts them into the controls and enables the edits to
    // match the check boxes.
    void LoadValues(const Values& values);
    // Takes every control into the values.
    void ReadControls();

private:
    void OnHeader();
    void OnMiddle();
    void OnFooter();
    void ApplyCheckRules();
    QCheckBox* AddCheckBox(const QString& caption, const QString& objectName);

    Values m_values;
    QLineEdit* m_pKeyword;
    QCheckBox* m_pHeader;
    QCheckBox* m_pBelowTitle;
    QPlainTextEdit* m_pHeaderEdit;
    QCheckBox* m_pMiddle;
    QPlainTextEdit* m_pMiddleEdit;
    QCheckBox* m_pFooter;
    QPlainTextEdit* m_pFooterEdit;
};
