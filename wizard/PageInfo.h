#pragma once

#include "WizardPage.h"

class CInfoListBox;
class CPageFiles;
class CPageFormat;
class CPageLevels;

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

    // Rebuilds the list as the summary of the chosen files, level and format.
    void FillSummary(const CPageFiles& files, const CPageLevels& levels, const CPageFormat& format);

private:
    CInfoListBox* m_pList;
};
