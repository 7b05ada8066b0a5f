#pragma once

#include "engine/ArticleProcessor.h"
#include "engine/InsertList.h"
#include "engine/ProcessingOptions.h"

#include <string>

class CExceptionList;
class CSynonymList;
class IMessageSink;

// The work of one processing run, input by input, without any user
// interface: the front end reads its choices into ProcessingOptions, starts
// the run, hands it the inputs one at a time and shows the results.
class CProcessingRun
{
public:
    // Neither list is owned; messages may be null (standard error).
    CProcessingRun(CSynonymList* synonyms, CExceptionList* ignoreList, IMessageSink* messages);

    // Clears header, middle and footer texts that hold only white space (in
    // options too, as the stored values), then builds the insert list and
    // the header line the run uses.
    void Begin(ProcessingOptions& options);

    // Automatic mode: rewrites inputPath into outputPath at the run's level
    // and copies. Fresh generated paragraphs are drawn first, and the links
    // of the input before are forgotten (its copies are written by then), so
    // that every input has the whole link table. Returns true when the input
    // was processed.
    bool ProcessInput(const std::string& inputPath, const std::string& outputPath);
    // The same for an input already read (empty content: unreadable or
    // empty file).
    bool ProcessInputContent(std::string content, const std::string& outputPath);

    // Manual-edit mode: writes the tokens the user edited, once, under
    // outputPath. Fresh generated paragraphs are drawn first.
    bool WriteEditedInput(CArticleProcessor& edited, const std::string& outputPath);

    // Automatic mode writes its copies through writer (not owned; null:
    // each copy is written before ProcessInput returns).
    void SetBackgroundWriter(CBackgroundWriter* writer) { m_processor.SetBackgroundWriter(writer); }

    const InsertList& GetInserts() const { return m_inserts; }
    int GetHeaderLine() const { return m_nHeaderLine; }

    // The output name of an input: the output folder, the input's name
    // without its last three characters, and the format's last three.
    static std::string OutputNameOf(const std::string& outputFolder, const std::string& inputName,
                                    const std::string& format);
    // Nothing but spaces, tabs, CR, LF, vertical tabs and form feeds.
    static bool IsBlank(const std::string& text);
    static InsertList BuildInsertList(const ProcessingOptions& options);

    static constexpr const char* RESULTS_HEADING = "Processed files:";
    // "done   :name" or "failed :name".
    static std::string ResultLine(bool done, const std::string& name);

private:
    void BeginInput();

    CArticleProcessor m_processor;
    ProcessingOptions m_options;
    InsertList m_inserts;
    int m_nHeaderLine = 0;
    // The links that were in the table when the run began (those of the
    // manual-edit articles) stay for the whole run.
    int m_nLinksKept = 0;
};
