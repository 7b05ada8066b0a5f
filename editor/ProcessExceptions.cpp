/*
 * Collects the first line of each chosen input and refills the ignore list from them, but only
 * when the inputs or their lines differ from those used last time. A single input is read
 * directly. For several inputs, a progress dialog names each file, and events are pumped between
 * reads.
 */
#include "ProcessExceptions.h"

#include "PageExceptions.h"
#include "base/FileIo.h"
#include "processing/LongStep.h"
#include "processing/ProcessingDlg.h"
#include "run/ProcessingRun.h"
#include "text/ExceptionList.h"
#include "wizard/PageFiles.h"
#include "wizard/TextCodec.h"

#include <utility>

namespace {

void ReadFirstLine(const std::string& path, IgnoreListSource& source)
{
    // paths and firstLines grow together, one entry per input, so their positions match.
    source.paths.push_back(path);
    // Only the first line counts: reading stops at its line end.
    source.firstLines.push_back(FileIo::ReadFirstLine(path));
}

IgnoreListSource ReadFirstLines(const CPageFiles& files)
{
    IgnoreListSource source;
    if (!files.IsMultipleFiles()) {
        ReadFirstLine(files.GetInput(), source);
        return source;
    }
    CProcessingDlg progress;
    progress.setWindowTitle(QStringLiteral("Processing exceptions"));
    progress.ShowCentred(&files);
    for (const std::string& name : files.GetFileNames()) {
        CWaitCursor fileCursor;
        const std::string path = CProcessingRun::JoinedToFolder(files.GetInput(), name);
        progress.SetCurrentFile(TextCodec::PathToDisplay(path));
        ReadFirstLine(path, source);
        PumpMessages();
    }
    progress.hide();
    return source;
}

} // namespace

void ProcessExceptions(const CPageFiles& files, CExceptionList& list, CPageExceptions& page,
                       std::optional<IgnoreListSource>& filledFrom)
{
    IgnoreListSource source = ReadFirstLines(files);
    // Same paths and same first lines in the same order: the user's edits to the list are kept.
    if (filledFrom == source)
        return;
    list.Clear();
    for (const auto& line : source.firstLines) {
        // An input that could not be read has no line and adds no words.
        if (line)
            list.AddFirstLineWords(*line);
    }
    page.RefreshList();
    // Stored only after refilling, for the next call's comparison.
    filledFrom = std::move(source);
}
