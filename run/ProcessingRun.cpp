/*
 * Runs the processing of one batch input by input, with no user interface of its own. Begin fixes
 * the options, the insert list and the output plan, and must come before the inputs.
 * ProcessInputContent or WriteEditedInput then handle one input each. Every input first resets the
 * per-input state: links, inserts, messages, failure and figures. The run is itself the
 * processor's message sink. That way it can both pass messages on and keep those of the current
 * input, which become the reason of a failure that had already been shown. The static helpers
 * derive output names and file lists from the options alone.
 */
#include "run/ProcessingRun.h"

#include "base/FileIo.h"
#include "base/MessageSink.h"
#include "engine/Inserts.h"
#include "run/OutputPlan.h"
#include "text/HyperlinkTable.h"

#include <utility>

CProcessingRun::CProcessingRun(CSynonymList* synonyms, CExceptionList* ignoreList, IMessageSink* messages)
    : m_pMessages(messages ? messages : StandardErrorMessages())
    , m_processor(synonyms, ignoreList, this)
{
}

void CProcessingRun::ShowMessage(const std::string& text)
{
    m_pMessages->ShowMessage(text);
    // The messages are joined one a line, so that NoteFailure can use them as the reason of a
    // failure already shown.
    m_strShownForInput += (m_strShownForInput.empty() ? "" : "\n") + text;
}

void CProcessingRun::Begin(ProcessingOptions& options)
{
    // The blank texts are cleared in the caller's options as well, before they are copied below.
    for (std::string* text : {&options.m_strHeader, &options.m_strMiddle, &options.m_strFooter}) {
        if (IsBlank(*text))
            text->clear();
    }
    m_options = options;
    m_inserts = BuildInsertList(options);
    m_nHeaderLine = options.m_bHeaderBelowTitle ? 1 : 0;
    // Links already in the table at this point are kept for the whole run; BeginInput cuts the
    // table back to this count.
    m_nLinksKept = g_hyperlinks.GetCount();
    m_processor.SetSpintaxInput(options.m_bSpintaxInput);
    // Until Begin, m_plan is empty and RefusedByThePlan refuses nothing.
    m_plan.emplace(options);
}

bool CProcessingRun::RefusedByThePlan(const std::string& inputPath, const std::string& outputPath)
{
    const std::string conflict = m_plan ? m_plan->Conflict(inputPath, outputPath) : std::string();
    if (conflict.empty())
        return false;
    ShowMessage(conflict);
    return true;
}

CArticleProcessor::Failure CProcessingRun::GetLastFailure() const
{
    // A refusal made before the processor ran takes precedence, since the processor's own failure
    // then belongs to an earlier input.
    return m_refusal != CArticleProcessor::Failure::None ? m_refusal : m_processor.GetLastFailure();
}

void CProcessingRun::BeginInput()
{
    // The links of the previous input are dropped here, at the start of the next one, because its
    // copies may still have needed them.
    g_hyperlinks.Truncate(m_nLinksKept);
    GenerateInserts(m_inserts, m_options);
    m_refusal = CArticleProcessor::Failure::None;
    m_strShownForInput.clear();
    m_lastFailure = {};
    m_figures.clear();
}

bool CProcessingRun::ProcessInput(const std::string& inputPath, const std::string& outputPath)
{
    return ProcessInputContent(inputPath, FileIo::ReadWholeFile(inputPath), outputPath);
}

bool CProcessingRun::ProcessInputContent(const std::string& inputPath, std::optional<std::string> content,
                                         const std::string& outputPath)
{
    BeginInput();
    bool done = false;
    // The plan is checked before the content. A refused input that also could not be read reports
    // the conflict and is never processed.
    if (RefusedByThePlan(inputPath, outputPath)) {
        m_refusal = CArticleProcessor::Failure::NotWritten;
    } else if (!content) {
        m_refusal = CArticleProcessor::Failure::Unreadable;
    } else if (m_options.IsSpintaxOutput()) {
        // The processor reports success as 1, and anything else is a failure.
        done = m_processor.ProcessTextToSpintax(std::move(*content), outputPath, m_inserts, m_nHeaderLine) == 1;
    } else {
        done = m_processor.ProcessText(std::move(*content), outputPath, m_inserts, m_nHeaderLine, m_options.m_nLevel,
                                       m_options.m_nCopies) == 1;
    }
    if (!done)
        NoteFailure(inputPath);
    return done;
}

void CProcessingRun::NoteFailure(const std::string& inputPath)
{
    using Failure = CArticleProcessor::Failure;
    switch (GetLastFailure()) {
    case Failure::Unreadable: {
        // The file is examined again only to tell why it could not be read.
        const FileIo::ReadFailure why = FileIo::WhyUnreadable(inputPath);
        // A file too large gets a message naming it. The reason stays empty, so the shown message
        // becomes the reason below.
        if (why.kind == FileIo::ReadFailure::TooLarge)
            ShowMessage(InputFailure::TooLargeMessage(inputPath));
        else
            m_lastFailure = InputFailure::Quiet(InputFailure::UnreadableReason(why));
        break;
    }
    case Failure::NotUtf16:
        m_lastFailure = InputFailure::Quiet(InputFailure::NOT_UTF16);
        break;
    case Failure::Empty:
        m_lastFailure = InputFailure::Quiet(InputFailure::EMPTY);
        break;
    case Failure::NoKnownWord:
        m_lastFailure = InputFailure::Quiet(InputFailure::NO_KNOWN_WORD);
        break;
    // A refusal's message was already shown by RefusedByThePlan. None, a failure the processor did
    // not classify, also falls back to the messages shown.
    case Failure::NotWritten:
    case Failure::None:
        break;
    }
    if (m_lastFailure.reason.empty())
        m_lastFailure = {m_strShownForInput, true};
}

bool CProcessingRun::WriteEditedInput(const std::string& inputPath, CArticleProcessor& edited,
                                      const std::string& outputPath)
{
    // Unlike BeginInput, this keeps the link table as it is, because it holds the links of the
    // edited articles.
    GenerateInserts(m_inserts, m_options);
    m_refusal = CArticleProcessor::Failure::None;
    m_strShownForInput.clear();
    m_lastFailure = {};
    if (RefusedByThePlan(inputPath, outputPath)) {
        m_refusal = CArticleProcessor::Failure::NotWritten;
        NoteFailure(inputPath);
        return false;
    }
    // The edited processor reports to the run only while writing. Its own sink is then put back,
    // so its messages are counted for this input alone.
    IMessageSink* editorMessages = edited.SetMessageSink(this);
    const bool written = (m_options.IsSpintaxOutput() ? edited.WriteSpintax(outputPath, m_inserts, m_nHeaderLine)
                                                      : edited.WriteOutput(outputPath, m_inserts, m_nHeaderLine)) == 1;
    edited.SetMessageSink(editorMessages);
    if (!written)
        m_lastFailure = {m_strShownForInput, true};
    return written;
}

std::string CProcessingRun::OutputNameOf(const std::string& outputFolder, const std::string& inputName,
                                         const std::string& format)
{
    // lastThree gives where the last three characters begin, or 0 for a text shorter than three.
    const auto lastThree = [](const std::string& text) { return text.size() >= 3 ? text.size() - 3 : 0; };
    // The pattern's ending after "*.": "htm", or "spintax.txt" for spintax.
    const std::string ending = format.starts_with("*.") ? format.substr(2) : format.substr(lastThree(format));
    return JoinedToFolder(outputFolder, inputName.substr(0, lastThree(inputName)) + ending);
}

std::string CProcessingRun::JoinedToFolder(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    std::size_t end = folder.size();
    // Trailing slashes are dropped first: "out//" with "a.htm" gives "out/a.htm", and "/" gives
    // "/a.htm".
    while (end > 0 && folder[end - 1] == '/')
        --end;
    return folder.substr(0, end) + "/" + name;
}

bool CProcessingRun::IsBlank(const std::string& text)
{
    // An empty text counts as blank too.
    return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

InsertList CProcessingRun::BuildInsertList(const ProcessingOptions& options)
{
    // The header, middle and footer always take the first three places, empty when switched off,
    // so their positions never shift.
    InsertList inserts = {
        options.m_bHeader ? options.m_strHeader : std::string(),
        options.m_bMiddle ? options.m_strMiddle : std::string(),
        options.m_bFooter ? options.m_strFooter : std::string(),
    };
    // Only the non-empty extra blocks are appended, after those three.
    for (const auto& block : options.m_strText) {
        if (!block.empty())
            inserts.push_back(block);
    }
    return inserts;
}

std::string CProcessingRun::ResultLine(bool done, const std::string& name)
{
    return (done ? "done   :" : "failed :") + name;
}

std::vector<std::string> CProcessingRun::OutputFilesOf(const ProcessingOptions& options, const std::string& outputPath)
{
    const int outputs = options.OutputsPerInput();
    std::vector<std::string> files;
    for (int k = 1; k <= outputs; ++k)
        files.push_back(CArticleProcessor::CopyName(outputPath, k, outputs));
    return files;
}

std::string CProcessingRun::OutputFilesText(const ProcessingOptions& options, const std::string& outputPath)
{
    const std::vector<std::string> files = OutputFilesOf(options, outputPath);
    // With a single file, the text is just that name.
    if (files.size() < 2)
        return outputPath;
    // The last copy differs from the first only after the folder and name.
    const std::string& last = files.back();
    const std::size_t ending = last.rfind(" (copy #");
    // The space before " (copy #" is skipped, as in "/out/a (copy #1).htm to (copy #3).htm".
    return files.front() + " to " + last.substr(ending + 1);
}

std::string CProcessingRun::OutputNameOfInput(const ProcessingOptions& options, const std::string& name)
{
    return OutputNameOf(options.m_strOutput, name, options.m_strFormat);
}

std::vector<std::string> CProcessingRun::OriginalsReplaced(const ProcessingOptions& options)
{
    // A temporary plan answers this from the options alone, without Begin.
    return COutputPlan(options).InputsReplacedByTheirOwnOutput();
}
