/*
 * Drives one processing run. Begin stores the options, the insert list and the header line, and
 * records how many links the hyperlink table holds. Each input then goes through BeginInput, which
 * trims the table back to that count and draws fresh generated paragraphs into the inserts, before
 * the article processor rewrites it. Begin must therefore come before the first input.
 */
#include "engine/ProcessingRun.h"

#include "engine/HyperlinkTable.h"
#include "engine/Inserts.h"

#include <utility>

CProcessingRun::CProcessingRun(CSynonymList* synonyms, CExceptionList* ignoreList, IMessageSink* messages)
    : m_processor(synonyms, ignoreList, messages)
{
}

void CProcessingRun::Begin(ProcessingOptions& options)
{
    // Blank texts are cleared in the caller's options as well as in the copy stored below, so both
    // hold the same empty text afterwards.
    for (std::string* text : {&options.m_strHeader, &options.m_strMiddle, &options.m_strFooter}) {
        if (IsBlank(*text))
            text->clear();
    }
    m_options = options;
    m_inserts = BuildInsertList(options);
    m_nHeaderLine = options.m_bHeaderBelowTitle ? 1 : 0;
    // This count is what BeginInput truncates the link table back to before each input.
    m_nLinksKept = g_hyperlinks.GetCount();
}

void CProcessingRun::BeginInput()
{
    g_hyperlinks.Truncate(m_nLinksKept);
    GenerateInserts(m_inserts, m_options);
}

bool CProcessingRun::ProcessInput(const std::string& inputPath, const std::string& outputPath)
{
    BeginInput();
    return m_processor.ProcessFile(inputPath, outputPath, m_inserts, m_nHeaderLine, m_options.m_nLevel,
                                   m_options.m_nCopies) == 1;
}

bool CProcessingRun::ProcessInputContent(std::string content, const std::string& outputPath)
{
    BeginInput();
    return m_processor.ProcessText(std::move(content), outputPath, m_inserts, m_nHeaderLine, m_options.m_nLevel,
                                   m_options.m_nCopies) == 1;
}

bool CProcessingRun::WriteEditedInput(CArticleProcessor& edited, const std::string& outputPath)
{
    // Unlike BeginInput, this leaves the link table as it stands.
    GenerateInserts(m_inserts, m_options);
    return edited.WriteOutput(outputPath, m_inserts, m_nHeaderLine) == 1;
}

std::string CProcessingRun::OutputNameOf(const std::string& outputFolder, const std::string& inputName,
                                         const std::string& format)
{
    // For inputName "notes.txt" and format "*.htm" the result is folder + "notes." + "htm". A name
    // under three characters contributes nothing, and a format under three characters is appended
    // whole.
    const auto lastThree = [](const std::string& text) { return text.size() >= 3 ? text.size() - 3 : 0; };
    return outputFolder + inputName.substr(0, lastThree(inputName)) + format.substr(lastThree(format));
}

bool CProcessingRun::IsBlank(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

InsertList CProcessingRun::BuildInsertList(const ProcessingOptions& options)
{
    // Header, middle and footer always fill the first three places, empty when their section is
    // off, so their positions never shift; only the non-empty text blocks follow.
    InsertList inserts = {
        options.m_bHeader ? options.m_strHeader : std::string(),
        options.m_bMiddle ? options.m_strMiddle : std::string(),
        options.m_bFooter ? options.m_strFooter : std::string(),
    };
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
