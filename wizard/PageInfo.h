#pragma once

#include "WizardPage.h"

class CInfoListBox;
struct ProcessingOptions;

// An "Information:" page: the summary of the choices before a run, or the
// results of the last run. Its lines are "label: value", drawn in two
// colours by the list.
class CPageInfo : public CWizardPage
{
    Q_OBJECT

public:
    explicit CPageInfo(QWidget* parent = nullptr);

    CInfoListBox* List() const { return m_pList; }
    void Clear();
    // toolTip, when given, is shown when the pointer rests on the line.
    void AddLine(const QString& line, const QString& toolTip = QString());
    QStringList Lines() const;

    // Rebuilds the list as the summary of every choice Process applies:
    // files, level and copies, format, keyword, header, middle and footer,
    // text blocks, and the original articles the run would replace.
    // levelText is the chosen level's caption.
    void FillSummary(const ProcessingOptions& options, const QString& levelText, const QString& fitCheckText);

private:
    CInfoListBox* m_pList;
};
