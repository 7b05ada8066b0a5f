#include "cli/BatchRun.h"

#include "base/FileIo.h"
#include "base/TickClock.h"
#include "cli/PrefixedMessages.h"
#include "cli/ProgressBar.h"
#include "engine/Inserts.h"
#include "output/BackgroundWriter.h"
#include "output/OutputFolder.h"
#include "run/OutputPlan.h"
#include "run/ProcessingRun.h"
#include "run/ReadAhead.h"
#include "text/HyperlinkTable.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// How many inputs behind the rewriting the failed writes are reported.
constexpr int REPORT_LAG = 32;

// With a seed, every generator made while the run lives starts from it.
class CSeededTick
{
public:
    explicit CSeededTick(const std::optional<std::uint32_t>& seed)
        : m_bSeeded(seed.has_value())
    {
        if (m_bSeeded)
            TickClock::SetSource([tick = *seed] { return tick; });
    }
    ~CSeededTick()
    {
        if (m_bSeeded)
            TickClock::SetSource({});
    }
    CSeededTick(const CSeededTick&) = delete;
    CSeededTick& operator=(const CSeededTick&) = delete;

private:
    bool m_bSeeded;
};

} // namespace

CBatchRun::CBatchRun(const CliOptions& options, std::ostream& out, std::ostream& err, bool showProgress)
    : m_options(options)
    , m_out(out)
    , m_err(err)
    , m_bShowProgress(showProgress)
{
}

int CBatchRun::Run()
{
    // Before the synonym list is loaded: each group seeds its generator
    // from the tick when it is made.
    CSeededTick tick(m_options.seed);
    if (const int status = Prepare(); status != EXIT_ALL_DONE)
        return status;
    FillIgnoreList();
    return ProcessInputs() ? EXIT_ALL_DONE : EXIT_SOME_FAILED;
}

int CBatchRun::Prepare()
{
    StartLoadingLanguageModel();
    std::string error;
    if (!m_inputs.Read(m_options.input, error))
        return UsageError(error);
    if (!LoadSynonyms())
        return UsageError("cannot load the synonym file '" + m_options.synonymFile +
                          "' (missing, unreadable, empty or not valid UTF-16)");
    if (!TakeLanguageModel(error))
        return UsageError(error);
    // Before anything is written: the report may not take the place of a
    // file the run reads or writes.
    if (const std::string replaced = WhatTheReportWouldReplace(); !replaced.empty())
        return UsageError("The report " + m_options.reportFile + " would replace " + replaced);
    if (!MakeOutputFolder(error))
        return UsageError("cannot use the output folder '" + m_options.outputDir + "': " + error);
    if (!m_options.reportFile.empty() && !m_report.emplace().Open(m_options.reportFile, error))
        return UsageError("cannot write the report file '" + m_options.reportFile + "': " + error);
    return EXIT_ALL_DONE;
}

std::string CBatchRun::WhatTheReportWouldReplace() const
{
    if (m_options.reportFile.empty())
        return {};
    const std::string outputFolder = CInputSet::WithOneTrailingSlash(m_options.outputDir);
    return COutputPlan(ToProcessingOptions(m_options, m_inputs, outputFolder))
        .WhatWouldBeReplaced(m_options.reportFile, m_options.synonymFile);
}

bool CBatchRun::LoadSynonyms()
{
    if (m_options.synonymFile.empty())
        return m_synonyms.LoadDefault();
    return m_synonyms.LoadFromFile(m_options.synonymFile);
}

void CBatchRun::StartLoadingLanguageModel()
{
    // Level 0 replaces nothing; the spintax format lists what fits.
    if (!m_options.fitCheck || (m_options.level == 0 && m_options.format != "spintax"))
        return;
    const std::string path =
        m_options.languageModel.empty() ? CSphinxLanguageModel::DEFAULT_PATH : m_options.languageModel;
    m_modelLoading = std::async(std::launch::async, [path] { return CSphinxLanguageModel::Load(path); });
}

bool CBatchRun::TakeLanguageModel(std::string& error)
{
    if (!m_modelLoading.valid())
        return true;
    CSphinxLanguageModel::LoadResult loaded = m_modelLoading.get();
    if (!loaded.model) {
        const std::string path =
            m_options.languageModel.empty() ? CSphinxLanguageModel::DEFAULT_PATH : m_options.languageModel;
        error = "Cannot load the language model " + path + ": " + loaded.reason +
                " (--no-fit-check rewrites without it)";
        return false;
    }
    m_model = std::move(loaded.model);
    m_fitCheck.emplace(*m_model, m_options.fitMargin);
    return true;
}

bool CBatchRun::MakeOutputFolder(std::string& error)
{
    if (!PrepareOutputFolder(m_options.outputDir, error))
        return false;
    m_strOutputFolder = CInputSet::WithOneTrailingSlash(m_options.outputDir);
    return true;
}

// As the wizard does: the words of every input's first line, in list order,
// before any file is processed; then the words asked for by name.
void CBatchRun::FillIgnoreList()
{
    if (m_options.titleIgnore) {
        // Two threads read the first lines (the cost is the file system's),
        // then the words are added in list order.
        const auto& entries = m_inputs.GetEntries();
        std::vector<std::optional<std::string>> firstLines(entries.size());
        const auto readRange = [&](std::size_t from, std::size_t to) {
            for (std::size_t k = from; k < to; ++k)
                firstLines[k] = FileIo::ReadFirstLine(entries[k].path);
        };
        const std::size_t half = entries.size() / 2;
        std::thread firstHalf(readRange, 0, half);
        readRange(half, entries.size());
        firstHalf.join();
        for (const auto& line : firstLines) {
            if (line)
                m_ignoreList.AddFirstLineWords(*line);
        }
    }
    for (const auto& word : m_options.ignoreWords)
        m_ignoreList.AddWord(word);
}

bool CBatchRun::ProcessInputs()
{
    ProcessingOptions options = ToProcessingOptions(m_options, m_inputs, m_strOutputFolder);
    std::unique_ptr<CProgressBar> progress;
    if (m_bShowProgress)
        progress = std::make_unique<CProgressBar>(m_err);
    CPrefixedMessages messages(m_err, progress.get());

    CProcessingRun run(&m_synonyms, &m_ignoreList, &messages);
    const auto& entries = m_inputs.GetEntries();
    // The copies of one input go to disk, and the next inputs are read,
    // while this one is rewritten. Not when the outputs land among the
    // inputs: a later input may be an earlier one's output, and must then
    // be read after it was written, as in a plain run.
    CBackgroundWriter writer;
    std::optional<CReadAhead> reader;
    if (!OutputsAmongInputs()) {
        run.SetBackgroundWriter(&writer);
        std::vector<std::string> paths;
        for (const auto& entry : entries)
            paths.push_back(entry.path);
        reader.emplace(std::move(paths));
    }
    run.Begin(options);
    run.SetFitCheck(m_fitCheck ? &*m_fitCheck : nullptr);
    run.CollectFigures(m_report.has_value());
    if (m_options.seed)
        SeedTemplateDraw(*m_options.seed);

    m_out << CProcessingRun::RESULTS_HEADING << '\n';
    // An input is done only when every copy of it is on disk, which the
    // writer knows some inputs later: the lines wait until then, in order.
    std::vector<std::string> outputPaths(entries.size());
    std::vector<bool> done(entries.size(), false);
    // Each input's figures wait with its line: a copy that fails to be
    // written later takes its input, and its figures, out of the report.
    std::vector<std::vector<CopyFigures>> figures(m_report ? entries.size() : 0);
    std::size_t nListed = 0;
    bool allDone = true;
    const auto listResultsBefore = [&](std::size_t input, const std::vector<int>& failedWrites) {
        for (const int failed : failedWrites)
            done[static_cast<std::size_t>(failed)] = false;
        for (; nListed < input && nListed < entries.size(); ++nListed) {
            allDone = allDone && done[nListed];
            m_out << CProcessingRun::ResultLine(done[nListed], outputPaths[nListed]) << '\n';
            if (m_report && done[nListed])
                m_report->AddInput(entries[nListed].path, std::exchange(figures[nListed], {}));
        }
    };
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (progress)
            progress->Show(static_cast<int>(k + 1), static_cast<int>(entries.size()), entries[k].name);
        outputPaths[k] = CProcessingRun::OutputNameOf(options.m_strOutput, entries[k].name, options.m_strFormat);
        const std::string& outputPath = outputPaths[k];
        // Each input's links are put back when its copies are written, so
        // the table can start empty for every input: a batch of thousands
        // of articles never runs out of its 5,000 entries.
        ClearHyperlinks();
        done[k] = reader ? run.ProcessInputContent(entries[k].path, reader->Take(), outputPath)
                         : run.ProcessInput(entries[k].path, outputPath);
        // Every failed input says why: the run has shown its own messages.
        if (!done[k] && !run.GetLastInputFailure().shown)
            messages.ShowMessage(run.GetLastInputFailure().About(entries[k].path));
        if (m_report)
            figures[k] = run.GetFigures();
        writer.FinishInput();
        // The copies of the input REPORT_LAG places back are on disk by now
        // or soon: their failures come next, so a run reports them at the
        // same points whatever the disk's speed, and the writer has room to
        // fall behind for a few inputs without holding up the rewriting.
        const int reportBefore = static_cast<int>(k) + 1 - REPORT_LAG;
        if (reportBefore > 0)
            listResultsBefore(static_cast<std::size_t>(reportBefore),
                              writer.ReportFailuresBefore(reportBefore, messages));
    }
    listResultsBefore(entries.size(), writer.ReportAllFailures(messages));
    if (progress)
        progress->Clear();
    if (m_report && !FinishReport(messages))
        allDone = false;
    m_out.flush();
    return allDone;
}

bool CBatchRun::FinishReport(IMessageSink& messages)
{
    std::string error;
    if (!m_report->Close(error)) {
        messages.ShowMessage("cannot write the report file '" + m_options.reportFile + "': " + error);
        return false;
    }
    const std::string summary = m_report->GetSummary().Line();
    if (!m_options.quiet && !summary.empty())
        messages.ShowMessage(summary);
    return true;
}

bool CBatchRun::OutputsAmongInputs() const
{
    if (!m_inputs.IsMultipleFiles())
        return false; // the one input is read before anything is written
    std::error_code ec;
    return fs::equivalent(m_inputs.GetInput(), m_strOutputFolder, ec);
}

int CBatchRun::UsageError(const std::string& error)
{
    m_err << CPrefixedMessages::Line(error);
    return EXIT_USAGE_ERROR;
}

ProcessingOptions CBatchRun::ToProcessingOptions(const CliOptions& cli, const CInputSet& inputs,
                                                 const std::string& outputFolder)
{
    ProcessingOptions options;
    options.m_bMultipleFiles = inputs.IsMultipleFiles();
    options.m_strInput = inputs.GetInput();
    for (const auto& entry : inputs.GetEntries())
        options.m_inputFiles.push_back(entry.name);
    if (!inputs.IsMultipleFiles() && !inputs.GetEntries().empty())
        options.m_strFileName = inputs.GetEntries().front().name;
    options.m_strOutput = outputFolder;

    options.m_nLevel = cli.level;
    options.m_nCopies = cli.copies;
    options.m_strFormat = cli.format == "spintax" ? std::string(SPINTAX_FORMAT) : "*." + cli.format;
    options.m_bSpintaxInput = cli.spintaxInput;

    options.m_strKeyword = cli.keyword;
    options.m_bHeader = cli.header;
    options.m_bMiddle = cli.middle;
    options.m_bFooter = cli.footer;
    options.m_bHeaderBelowTitle = cli.headerBelowTitle;
    options.m_strHeader = cli.headerText;
    options.m_strMiddle = cli.middleText;
    options.m_strFooter = cli.footerText;
    for (std::size_t i = 0; i < cli.blocks.size() && i < options.m_strText.size(); ++i)
        options.m_strText[i] = cli.blocks[i];
    return options;
}
