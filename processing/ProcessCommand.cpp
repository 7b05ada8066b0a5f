#include "ProcessCommand.h"

#include "LongStep.h"
#include "ProcessingDlg.h"
#include "engine/ProcessingOptions.h"
#include "engine/ProcessingRun.h"
#include "wizard/PageInfo.h"
#include "wizard/SettingsStore.h"
#include "wizard/TextCodec.h"

#include <memory>

namespace {

// The manual-edit mode's level: no automatic replacement level applies.
constexpr int MANUAL_EDIT_LEVEL = 99;

CArticleProcessor* ManualProcessorOf(const std::vector<CArticleProcessor*>& processors, std::size_t k)
{
    return k < processors.size() ? processors[k] : nullptr;
}

} // namespace

CProcessCommand::CProcessCommand(CSynonymList* synonyms, CExceptionList* ignoreList, IMessageSink* messages)
    : m_pSynonyms(synonyms), m_pIgnoreList(ignoreList), m_pMessages(messages)
{
}

void CProcessCommand::StoreSettings(const ProcessingOptions& options)
{
    using namespace SettingsStore;
    WriteProfileInt("RepLevel", options.m_bManualEdit ? MANUAL_EDIT_LEVEL : options.m_nLevel);
    WriteProfileInt("RepCopy", options.m_nCopies);
    WriteProfileInt("HF1", options.m_bHeader ? 1 : 0);
    WriteProfileInt("HF2", options.m_bMiddle ? 1 : 0);
    WriteProfileInt("HF3", options.m_bFooter ? 1 : 0);
    WriteProfileInt("HF4", options.m_bHeaderBelowTitle ? 1 : 0);
    WriteProfileString("HD1", options.m_strHeader);
    WriteProfileString("HD2", options.m_strMiddle);
    WriteProfileString("HD3", options.m_strFooter);
    WriteProfileString("KeyWord", options.m_strKeyword);
    static const char* const TEXT_KEYS[] = {"Txt1", "Txt2", "Txt3", "Txt4", "Txt5"};
    for (std::size_t i = 0; i < options.m_strText.size(); ++i)
        WriteProfileString(TEXT_KEYS[i], options.m_strText[i]);
}

void CProcessCommand::Run(ProcessingOptions& options, const std::vector<CArticleProcessor*>& manualProcessors,
                          CPageInfo& results)
{
    CWaitCursor runCursor;
    CProcessingRun run(m_pSynonyms, m_pIgnoreList, m_pMessages);
    results.Clear();
    results.AddLine(QString::fromLatin1(CProcessingRun::RESULTS_HEADING));

    run.Begin(options);
    StoreSettings(options);

    const auto processOne = [&](std::size_t k, const std::string& inPath, const std::string& outPath) {
        if (!options.m_bManualEdit)
            return run.ProcessInput(inPath, outPath);
        CArticleProcessor* edited = ManualProcessorOf(manualProcessors, k);
        return edited != nullptr && run.WriteEditedInput(inPath, *edited, outPath);
    };

    if (options.m_bMultipleFiles) {
        auto progress = std::make_unique<CProcessingDlg>();
        progress->ShowCancelButton();
        progress->ShowCentred();
        for (std::size_t k = 0; k < options.m_inputFiles.size(); ++k) {
            CWaitCursor fileCursor;
            const std::string& name = options.m_inputFiles[k];
            const std::string inPath = options.m_strInput + name;
            const std::string outPath = CProcessingRun::OutputNameOf(options.m_strOutput, name, options.m_strFormat);
            progress->SetCurrentFile(TextCodec::PathToDisplay(inPath));
            const bool done = processOne(k, inPath, outPath);
            results.AddLine(TextCodec::PathToDisplay(CProcessingRun::ResultLine(done, outPath)));
            PumpMessages();
            if (progress->IsCancelled())
                break;
        }
        progress->hide();
    } else {
        const std::string outPath =
            CProcessingRun::OutputNameOf(options.m_strOutput, options.m_strFileName, options.m_strFormat);
        const bool done = processOne(0, options.m_strInput, outPath);
        // The output folder, as the summary's "Output file:" line shows it.
        results.AddLine(TextCodec::PathToDisplay(CProcessingRun::ResultLine(done, options.m_strOutput)));
    }
}
