/*
 * Carries out one Process command. A CProcessingRun is built for each call and begun with the
 * options, and the options are saved to the settings. Each input then goes through processOne,
 * which either writes a manually edited article or runs the engine on it, and listResult adds that
 * input's line to the results page. CRunFigures gathers the figures of each output along the way
 * and adds its summary rows after all the inputs. In multiple-files mode a progress window is
 * pumped between files, and Cancel ends the loop once the current file is finished.
 */
#include "ProcessCommand.h"

#include "LongStep.h"
#include "ProcessingDlg.h"
#include "RunFigures.h"
#include "base/MessageSink.h"
#include "engine/ProcessingOptions.h"
#include "output/OutputFolder.h"
#include "run/ProcessingRun.h"
#include "wizard/PageInfo.h"
#include "wizard/PageLevels.h"
#include "wizard/SettingsStore.h"
#include "wizard/TextCodec.h"

#include <memory>

namespace {

// Defaults to not done with an empty tip, so a done input without figures shows no tooltip.
struct InputResult
{
    bool done = false;
    QString tip; // for the tooltip of its line: why it failed, or its outputs' figures
};

// Null when there is no edited article for input k, which WriteEdited reports as an input without
// a manual-edit page.
CArticleProcessor* ManualProcessorOf(const std::vector<CArticleProcessor*>& processors, std::size_t k)
{
    return k < processors.size() ? processors[k] : nullptr;
}

InputResult WriteEdited(CProcessingRun& run, CArticleProcessor* edited, const std::string& inPath,
                        const std::string& outPath)
{
    if (!edited)
        return {false, QStringLiteral("The input has no manual-edit page.")};
    if (run.WriteEditedInput(inPath, *edited, outPath))
        return {true, QString()};
    // If a failed write finds zero tokens, the input is reported as empty or unreadable rather
    // than with the run's last failure.
    if (edited->GetTokenCount() == 0)
        return {false, QStringLiteral("The input is empty or cannot be read.")};
    return {false, TextCodec::ToDisplay(run.GetLastInputFailure().Sentence())};
}

} // namespace

CProcessCommand::CProcessCommand(CSynonymList* synonyms, CExceptionList* ignoreList, IMessageSink* messages)
    : m_pSynonyms(synonyms), m_pIgnoreList(ignoreList), m_pMessages(messages)
{
}

void CProcessCommand::StoreSettings(const ProcessingOptions& options)
{
    using namespace SettingsStore;
    // Manual-edit mode is saved as MANUAL_EDIT_LEVEL in place of the chosen level, so one key
    // holds both.
    WriteProfileInt("RepLevel", options.m_bManualEdit ? CPageLevels::MANUAL_EDIT_LEVEL : options.m_nLevel);
    WriteProfileInt("RepCopy", options.m_nCopies);
    WriteProfileInt("HF1", options.m_bHeader ? 1 : 0);
    WriteProfileInt("HF2", options.m_bMiddle ? 1 : 0);
    WriteProfileInt("HF3", options.m_bFooter ? 1 : 0);
    WriteProfileInt("HF4", options.m_bHeaderBelowTitle ? 1 : 0);
    WriteProfileInt(SPINTAX_INPUT_KEY, options.m_bSpintaxInput ? 1 : 0);
    WriteProfileInt(FIT_CHECK_KEY, options.m_bFitCheck ? 1 : 0);
    WriteProfileString("HD1", options.m_strHeader);
    WriteProfileString("HD2", options.m_strMiddle);
    WriteProfileString("HD3", options.m_strFooter);
    WriteProfileString("KeyWord", options.m_strKeyword);
    // Five keys only, so m_strText must hold at most five texts, one per key.
    static const char* const TEXT_KEYS[] = {"Txt1", "Txt2", "Txt3", "Txt4", "Txt5"};
    for (std::size_t i = 0; i < options.m_strText.size(); ++i)
        WriteProfileString(TEXT_KEYS[i], options.m_strText[i]);
}

bool CProcessCommand::PrepareOutputFolder(const std::string& folder)
{
    std::string reason;
    if (::PrepareOutputFolder(folder, reason))
        return true;
    // With no sink given, the message goes to the standard error sink.
    IMessageSink* messages = m_pMessages ? m_pMessages : StandardErrorMessages();
    messages->ShowMessage(OutputFolderMessage(folder, reason));
    return false;
}

std::vector<bool> CProcessCommand::Run(ProcessingOptions& options,
                                       const std::vector<CArticleProcessor*>& manualProcessors, CPageInfo& results)
{
    // Held for the whole run; the cursor pushed for each file nests inside it.
    CWaitCursor runCursor;
    CProcessingRun run(m_pSynonyms, m_pIgnoreList, m_pMessages);
    results.Clear();
    results.AddLine(QString::fromLatin1(CProcessingRun::RESULTS_HEADING));

    run.Begin(options);
    // Null means the run applies no fit check, whether the option is off or no check was set on
    // this command.
    run.SetFitCheck(options.m_bFitCheck ? m_pFitCheck : nullptr);
    StoreSettings(options);
    // A spintax output is no rewritten copy: there is nothing to measure.
    const bool measured = !options.IsSpintaxOutput();
    // Manual edits are measured one by one through MeasureAgainstBaseline, so the run collects
    // figures only for engine-written copies.
    run.CollectFigures(measured && !options.m_bManualEdit);
    CRunFigures figures;

    // Single-input mode still gets one entry, at index 0.
    const std::size_t inputCount = options.m_bMultipleFiles ? options.m_inputFiles.size() : 1;
    std::vector<bool> done(inputCount, false);
    const auto processOne = [&](std::size_t k, const std::string& inPath, const std::string& outPath) {
        InputResult result;
        if (options.m_bManualEdit) {
            CArticleProcessor* edited = ManualProcessorOf(manualProcessors, k);
            result = WriteEdited(run, edited, inPath, outPath);
            if (result.done && measured) {
                // If the measurement gives no value, the tip stays empty even though the input was
                // done.
                if (const auto edits = edited->MeasureAgainstBaseline(outPath))
                    result.tip = figures.AddEdited(*edits);
            }
        } else {
            result.done = run.ProcessInput(inPath, outPath);
            if (!result.done)
                result.tip = TextCodec::ToDisplay(run.GetLastInputFailure().Sentence());
            else if (measured)
                result.tip = figures.AddCopies(run.GetFigures());
        }
        // Written only here, so inputs that a Cancel skipped keep false.
        done[k] = result.done;
        return result;
    };
    // Each line names the files of its input: the output, or its copies.
    const auto listResult = [&](const InputResult& result, const std::string& outPath) {
        const std::string files = CProcessingRun::OutputFilesText(options, outPath);
        results.AddLine(TextCodec::PathToDisplay(CProcessingRun::ResultLine(result.done, files)), result.tip);
    };

    if (options.m_bMultipleFiles) {
        // Owned only for this branch and deleted when it ends; single-input runs show no progress
        // window.
        auto progress = std::make_unique<CProcessingDlg>();
        progress->ShowCancelButton();
        progress->ShowCentred(&results);
        for (std::size_t k = 0; k < options.m_inputFiles.size(); ++k) {
            CWaitCursor fileCursor;
            const std::string& name = options.m_inputFiles[k];
            const std::string inPath = CProcessingRun::JoinedToFolder(options.m_strInput, name);
            const std::string outPath = CProcessingRun::OutputNameOf(options.m_strOutput, name, options.m_strFormat);
            progress->SetCurrentFile(TextCodec::PathToDisplay(inPath));
            listResult(processOne(k, inPath, outPath), outPath);
            // Handles the Cancel click that arrived during the file; the flag is read only after
            // this, so Cancel takes effect between files.
            PumpMessages();
            if (progress->IsCancelled())
                break;
        }
        progress->hide();
    } else {
        const std::string outPath =
            CProcessingRun::OutputNameOf(options.m_strOutput, options.m_strFileName, options.m_strFormat);
        // The single input's path is used as given, and its output name comes from m_strFileName.
        listResult(processOne(0, options.m_strInput, outPath), outPath);
    }
    // Goes after every input's line, so the run's figures sit at the bottom of the list.
    figures.AddRows(results);
    return done;
}
