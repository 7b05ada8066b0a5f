#include "PageInfo.h"

#include "InfoListBox.h"
#include "PageFiles.h"
#include "PageFormat.h"
#include "PageLevels.h"
#include "TextCodec.h"

#include <QVBoxLayout>

CPageInfo::CPageInfo(QWidget* parent) : CWizardPage(QStringLiteral("Information:"), parent)
{
    m_pList = new CInfoListBox(Frame());
    m_pList->setObjectName(QStringLiteral("infoList"));
    Content()->addWidget(m_pList, 1);
}

void CPageInfo::Clear()
{
    m_pList->clear();
}

void CPageInfo::AddLine(const QString& line, const QString& toolTip)
{
    m_pList->AddLine(line);
    if (!toolTip.isEmpty())
        m_pList->item(m_pList->count() - 1)->setToolTip(toolTip);
}

QStringList CPageInfo::Lines() const
{
    QStringList lines;
    for (int i = 0; i < m_pList->count(); ++i)
        lines.append(m_pList->item(i)->text());
    return lines;
}

void CPageInfo::FillSummary(const CPageFiles& files, const CPageLevels& levels, const CPageFormat& format)
{
    Clear();
    const QString input = TextCodec::PathToDisplay(files.GetInput());
    const QString output = TextCodec::PathToDisplay(files.GetOutput());
    if (files.IsMultipleFiles()) {
        AddLine(QStringLiteral("Input directory:   %1").arg(input));
        AddLine(QStringLiteral("Output directory:  %1").arg(output));
        AddLine(QStringLiteral("Files to process:"));
        const std::vector<std::string> names = files.GetFileNames();
        for (const std::string& name : names)
            AddLine(QStringLiteral("   ") + TextCodec::PathToDisplay(name));
        AddLine(QStringLiteral("   %1 total files to process").arg(names.size()));
    } else {
        AddLine(QStringLiteral("Input file:        %1").arg(input));
        // The output folder: a single input's output name is made at the run.
        AddLine(QStringLiteral("Output file:       %1").arg(output));
    }
    AddLine(QStringLiteral(" "));
    AddLine(QStringLiteral(" "));
    AddLine(QStringLiteral("Replace level:     %1")
                .arg(levels.IsManualEdit() ? QStringLiteral("manual edit") : levels.GetLevelText()));
    AddLine(QStringLiteral(" "));
    AddLine(QStringLiteral("Output format:     %1").arg(QString::fromStdString(format.GetFormat())));
}
