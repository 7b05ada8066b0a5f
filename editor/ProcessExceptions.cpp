#include "ProcessExceptions.h"

#include "PageExceptions.h"
#include "engine/ExceptionList.h"
#include "processing/LongStep.h"
#include "processing/ProcessingDlg.h"
#include "wizard/PageFiles.h"
#include "wizard/TextCodec.h"

void ProcessExceptions(const CPageFiles& files, CExceptionList& list, CPageExceptions& page)
{
    if (!files.IsMultipleFiles()) {
        list.Clear();
        list.LoadFirstLine(files.GetInput());
        page.RefreshList();
        return;
    }
    CProcessingDlg progress;
    progress.setWindowTitle(QStringLiteral("Processing exceptions"));
    progress.ShowCentred();
    list.Clear();
    for (const std::string& name : files.GetFileNames()) {
        CWaitCursor fileCursor;
        const std::string path = files.GetInput() + name;
        progress.SetCurrentFile(TextCodec::PathToDisplay(path));
        list.LoadFirstLine(path);
        PumpMessages();
    }
    progress.hide();
    page.RefreshList();
}
