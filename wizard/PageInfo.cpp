/*
 * Fills the information page's list with the summary shown before a run. FillSummary clears the
 * list and then adds one line per choice through AddLine. It asks CProcessingRun for the derived
 * parts: the output names of a single input, the insert list that gives the text-block count, and
 * the originals a run would overwrite. The helpers in the anonymous namespace turn option values
 * into the shown text, and Lines reads the rows back in the order they were added.
 */
#include "PageInfo.h"

#include "InfoListBox.h"
#include "TextCodec.h"
#include "engine/ProcessingOptions.h"
#include "run/ProcessingRun.h"

#include <QVBoxLayout>

namespace {

// The file or copies the single input gives.
QString OutputFilesOfSingleInput(const ProcessingOptions& options)
{
    // The output name is derived from the one input file, then expanded into the text naming the
    // file or copies the run would write.
    const std::string output = CProcessingRun::OutputNameOfInput(options, options.m_strFileName);
    return TextCodec::PathToDisplay(CProcessingRun::OutputFilesText(options, output));
}

QString CopiesText(const ProcessingOptions& options)
{
    // Manual edit is tested before spintax, so with both set the manual-edit note wins; only when
    // neither holds does the count come from OutputsPerInput.
    if (options.m_bManualEdit)
        return QStringLiteral("1 (manual edit writes each article once)");
    if (options.IsSpintaxOutput())
        return QStringLiteral("1 (spintax writes each article once)");
    return QString::number(options.OutputsPerInput());
}

// A header, middle or footer as the run applies it: off, the typed text, or
// a paragraph generated for each input when the text is blank.
QString InsertText(bool on, const std::string& text, bool belowTitle)
{
    if (!on)
        return QStringLiteral("off");
    // A part that is on but whose text is blank is reported as generated, because the run then
    // builds the paragraph from the keyword for each input.
    QString shown = CProcessingRun::IsBlank(text) ? QStringLiteral("generated from the keyword")
                                                  : QStringLiteral("typed");
    if (belowTitle)
        shown += QStringLiteral(", below the article title");
    return shown;
}

// The three header, middle and footer entries are subtracted from the insert list; for example, an
// insert list of five entries gives 2 text blocks.
int TextBlockCount(const ProcessingOptions& options)
{
    // After the header, middle and footer entries come the blocks that hold anything.
    return static_cast<int>(CProcessingRun::BuildInsertList(options).size()) - 3;
}

} // namespace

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
    // The tooltip goes on the row just appended, found as the last row, so this relies on the
    // list's AddLine adding at the end.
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

void CPageInfo::FillSummary(const ProcessingOptions& options, const QString& levelText, const QString& fitCheckText)
{
    // The list is rebuilt from nothing on each call, so calling FillSummary twice never doubles
    // the lines.
    Clear();
    const QString input = TextCodec::PathToDisplay(options.m_strInput);
    const QString output = TextCodec::PathToDisplay(options.m_strOutput);
    if (options.m_bMultipleFiles) {
        AddLine(QStringLiteral("Input directory:   %1").arg(input));
        AddLine(QStringLiteral("Output directory:  %1").arg(output));
        AddLine(QStringLiteral("Files to process:"));
        // Each input file gets its own indented line, then a total; with no input files only the
        // heading and "0 total files to process" appear.
        for (const std::string& name : options.m_inputFiles)
            AddLine(QStringLiteral("   ") + TextCodec::PathToDisplay(name));
        AddLine(QStringLiteral("   %1 total files to process").arg(options.m_inputFiles.size()));
    } else {
        AddLine(QStringLiteral("Input file:        %1").arg(input));
        AddLine(QStringLiteral("Output file:       %1").arg(OutputFilesOfSingleInput(options)));
    }
    AddLine(QStringLiteral(" "));
    AddLine(QStringLiteral(" "));
    // levelText is ignored under manual edit, which takes its place on this line.
    AddLine(QStringLiteral("Replace level:     %1")
                .arg(options.m_bManualEdit ? QStringLiteral("manual edit") : levelText));
    AddLine(QStringLiteral("Copies:            %1").arg(CopiesText(options)));
    AddLine(QStringLiteral("Fit check:         %1").arg(fitCheckText));
    AddLine(QStringLiteral(" "));
    AddLine(QStringLiteral("Output format:     %1").arg(QString::fromStdString(options.m_strFormat)));
    AddLine(QStringLiteral("Keyword:           %1").arg(TextCodec::ToDisplay(options.m_strKeyword)));
    AddLine(QStringLiteral("Header:            %1")
                .arg(InsertText(options.m_bHeader, options.m_strHeader, options.m_bHeaderBelowTitle)));
    AddLine(QStringLiteral("Middle:            %1").arg(InsertText(options.m_bMiddle, options.m_strMiddle, false)));
    AddLine(QStringLiteral("Footer:            %1").arg(InsertText(options.m_bFooter, options.m_strFooter, false)));
    AddLine(QStringLiteral("Text blocks:       %1").arg(TextBlockCount(options)));
    // The replaced block appears only when the run would overwrite originals; for example, 1 gives
    // "1 original article" and 3 gives "3 original articles".
    const std::size_t replaced = CProcessingRun::OriginalsReplaced(options).size();
    if (replaced > 0) {
        AddLine(QStringLiteral(" "));
        AddLine(QStringLiteral("Replaced:          %1 original %2 (the output folder is the input folder)")
                    .arg(QString::number(replaced), replaced == 1 ? QStringLiteral("article")
                                                                  : QStringLiteral("articles")));
    }
}
