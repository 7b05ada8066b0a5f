#pragma once

#include "cli/CommandLine.h"
#include "cli/FiguresReport.h"
#include "cli/InputSet.h"
#include "engine/ProcessingOptions.h"
#include "fit/FitCheck.h"
#include "fit/SphinxLanguageModel.h"
#include "synonyms/SynonymList.h"
#include "text/ExceptionList.h"

#include <future>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

enum ExitCode {
    EXIT_ALL_DONE = 0,
    EXIT_SOME_FAILED = 1,
    EXIT_USAGE_ERROR = 2,
};

// One batch run of quillmere-cli: checks INPUT, the synonym file and the
// output folder, fills the keywords to ignore, then lets the engine's
// processing run rewrite every input, listing the results on out. Messages
// and errors go to err.
class IMessageSink;

class CBatchRun
{
public:
    CBatchRun(const CliOptions& options, std::ostream& out, std::ostream& err, bool showProgress);

    // Returns the exit status (see ExitCode).
    int Run();

    // The run's choices in the engine's terms.
    static ProcessingOptions ToProcessingOptions(const CliOptions& cli, const CInputSet& inputs,
                                                 const std::string& outputFolder);

private:
    int Prepare();
    bool LoadSynonyms();
    // Starts reading the language model on a thread of its own when the
    // run rewrites with the fit check; TakeLanguageModel waits for it.
    void StartLoadingLanguageModel();
    bool TakeLanguageModel(std::string& error);
    // What the report file would replace of the run (an input, an output,
    // the synonym file), in words; empty when nothing or no report.
    std::string WhatTheReportWouldReplace() const;
    bool MakeOutputFolder(std::string& error);
    void FillIgnoreList();
    bool ProcessInputs();
    bool OutputsAmongInputs() const;
    // Finishes the report file and shows its summary line; false when the
    // file could not be written.
    bool FinishReport(IMessageSink& messages);
    int UsageError(const std::string& error);

    const CliOptions& m_options;
    std::ostream& m_out;
    std::ostream& m_err;
    bool m_bShowProgress;

    CInputSet m_inputs;
    CSynonymList m_synonyms;
    CExceptionList m_ignoreList;
    std::string m_strOutputFolder; // ends with exactly one "/"
    std::optional<CFiguresReport> m_report;
    std::future<CSphinxLanguageModel::LoadResult> m_modelLoading;
    std::unique_ptr<CSphinxLanguageModel> m_model;
    std::optional<CFitCheck> m_fitCheck;
};
