#pragma once

#include "WizardPage.h"

#include <string>

class QRadioButton;

// Page 7, "Output format:": the kind of the output files. The value is the
// pattern "*.txt", "*.htm" or "*.php", whose last three characters are the
// output files' extension, or the spintax pattern "*.spintax.txt".
class CPageFormat : public CWizardPage
{
    Q_OBJECT

public:
    explicit CPageFormat(QWidget* parent = nullptr);

    const std::string& GetFormat() const { return m_strFormat; }

private:
    QRadioButton* AddChoice(const QString& caption, const QString& objectName, const char* pattern);

    std::string m_strFormat = "*.txt";
};
