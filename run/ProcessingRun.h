#pragma once

#include "base/MessageSink.h"
#include "engine/ArticleProcessor.h"
#include "engine/ProcessingOptions.h"
#include "output/InsertList.h"
#include "run/InputFailure.h"
#include "run/OutputPlan.h"

#include <optional>
#include <string>
#include <vector>

class CExceptionList;
class CSynonymList;

// The work of one processing run, input by input, without any user
// interface: the front end reads its choices into ProcessingOptions, starts
// the run, hands it the inputs one at a time and shows the results, with
// the reason of every input that failed (GetLastInputFailure).
class CProcessingRun : private IMessageSink
{
public:
    // Neither list is owned; messages may be null (standard error).
    CProcessingRun(CSynonymList* synonyms, CExceptionList* ignoreList, IMessageSink* messages);

    // Clears header, middle and footer texts that hold only white space (in
    // options too, as the stored values), then builds the insert list and
    // the header line the run uses, and plans where every output goes.
    void Begin(ProcessingOptions& options);

    // Automatic mode: rewrites inputPath into outputPath at the run's level
    // and copies. Fresh generated paragraphs are drawn first, and the links
    // of the input before are forgotten (its copies are written by then), so
    // that every input has the whole link table. Returns true when the input
    // was processed. An input larger than FileIo::MAX_FILE_SIZE fails with
    // a message naming it; so does an input one of whose copies would
    // replace another input of the run or another input's output (see
    // RefusedByThePlan), and then none of its copies is written. A path that is not a regular file
    // fails without being opened in a way that could wait.
    bool ProcessInput(const std::string& inputPath, const std::string& outputPath);
    // The same for an input already read: content holds its bytes, or
    // nothing when it could not be read (FileIo::ReadWholeFile).
    bool ProcessInputContent(const std::string& inputPath, std::optional<std::string> content,
                             const std::string& outputPath);
    // Why the last ProcessInput, ProcessInputContent or WriteEditedInput
    // returned false; NotWritten, with its message shown, for an input that
    // would have replaced another.
    CArticleProcessor::Failure GetLastFailure() const;
    // The same in words, as the front ends show it. A failure the run showed
    // as a message (a copy not written, an input too large, one that would
    // replace another) has that message as its reason; the others (cannot
    // be read, empty, no known word) are shown by no one yet.
    const InputFailure& GetLastInputFailure() const { return m_lastFailure; }

    // Manual-edit mode: writes the tokens the user edited (as spintax with
    // the spintax format), once, under outputPath; a failed write is
    // reported to the run's messages. Fresh generated paragraphs are drawn
    // first. Fails, as ProcessInput does, when outputPath is another input
    // of the run or another input's output.
    bool WriteEditedInput(const std::string& inputPath, CArticleProcessor& edited, const std::string& outputPath);

    // Replacements must fit their sentence by check (not owned; null, the
    // default: every member of a word's group may come).
    void SetFitCheck(const CFitCheck* check) { m_processor.SetFitCheck(check); }

    // Automatic mode writes its copies through writer (not owned; null:
    // each copy is written before ProcessInput returns).
    void SetBackgroundWriter(CBackgroundWriter* writer) { m_processor.SetBackgroundWriter(writer); }

    // Measures every copy written from now on (off at first: measuring
    // costs time). GetFigures then holds the figures of the last input's
    // copies, in order; nothing for an input that failed.
    void CollectFigures(bool collect) { m_processor.SetFigures(collect ? &m_figures : nullptr); }
    const std::vector<CopyFigures>& GetFigures() const { return m_figures; }

    const InsertList& GetInserts() const { return m_inserts; }
    int GetHeaderLine() const { return m_nHeaderLine; }

    // The output name of an input: the output folder, the input's name
    // without its last three characters, and the format's ending after
    // "*." ("news.txt" gives "news.htm", or "news.spintax.txt" in spintax).
    // The folder and the name are joined by exactly one "/", however many
    // the folder ends with.
    static std::string OutputNameOf(const std::string& outputFolder, const std::string& inputName,
                                    const std::string& format);
    // folder and name joined by exactly one "/"; name alone when folder is
    // empty.
    static std::string JoinedToFolder(const std::string& folder, const std::string& name);
    // Nothing but spaces, tabs, CR, LF, vertical tabs and form feeds.
    static bool IsBlank(const std::string& text);
    static InsertList BuildInsertList(const ProcessingOptions& options);

    // The files the run writes for an input whose output name is
    // outputPath: outputPath itself, or its copies "name (copy #1).ext" to
    // "name (copy #N).ext".
    static std::vector<std::string> OutputFilesOf(const ProcessingOptions& options, const std::string& outputPath);
    // The same files as one text: the one name, or the first copy's name
    // and the last copy's ending ("/out/a (copy #1).htm to (copy #3).htm").
    static std::string OutputFilesText(const ProcessingOptions& options, const std::string& outputPath);
    // The output name of the single input, or of input name in the input
    // folder, as options choose them.
    static std::string OutputNameOfInput(const ProcessingOptions& options, const std::string& name);
    // The inputs (full paths) that the run would replace with their own
    // outputs: the output folder is the input folder, and one of an input's
    // outputs takes the input's own name. An output that would replace
    // another input is refused by the run and is not counted.
    static std::vector<std::string> OriginalsReplaced(const ProcessingOptions& options);

    static constexpr const char* RESULTS_HEADING = "Processed files:";
    // "done   :name" or "failed :name".
    static std::string ResultLine(bool done, const std::string& name);

private:
    // Whether writing inputPath's output (outputPath, or its copies) would
    // replace another input of the run, or another input's output (see
    // COutputPlan): an input may be replaced by its own output only. Shows
    // the message naming both files when it would.
    bool RefusedByThePlan(const std::string& inputPath, const std::string& outputPath);
    // Passes the engine's messages on, keeping those of the current input.
    void ShowMessage(const std::string& text) override;
    void BeginInput();
    // Notes why the input failed, from the processor's failure or the
    // refusal; an input too large to read is reported as a message.
    void NoteFailure(const std::string& inputPath);

    IMessageSink* m_pMessages;
    std::string m_strShownForInput; // the messages shown for the current input, one a line
    InputFailure m_lastFailure;
    CArticleProcessor m_processor;
    ProcessingOptions m_options;
    InsertList m_inserts;
    int m_nHeaderLine = 0;
    std::vector<CopyFigures> m_figures;
    // The links that were in the table when the run began (those of the
    // manual-edit articles) stay for the whole run.
    int m_nLinksKept = 0;
    // Where every output of the run goes; made when the run begins.
    std::optional<COutputPlan> m_plan;
    // Why the last input failed before the processor had its say (None:
    // ask the processor).
    CArticleProcessor::Failure m_refusal = CArticleProcessor::Failure::None;
};
