#include "engine/ProcessingRun.h"

#include "engine/FileIo.h"
#include "engine/HyperlinkTable.h"
#include "engine/Inserts.h"
#include "engine/MessageSink.h"

#include <utility>

CProcessingRun::CProcessingRun(CSynonymList* synonyms, CExceptionList* ignoreList, IMessageSink* messages)
    : m_pMessages(messages ? messages : StandardErrorMessages())
    , m_processor(synonyms, ignoreList, m_pMessages)
{
}

void CProcessingRun::Begin(ProcessingOptions& options)
{
    for (std::string* text : {&options.m_strHeader, &options.m_strMiddle, &options.m_strFooter}) {
        if (IsBlank(*text))
            text->clear();
    }
    m_options = options;
    m_inserts = BuildInsertList(options);
    m_nHeaderLine = options.m_bHeaderBelowTitle ? 1 : 0;
    m_nLinksKept = g_hyperlinks.GetCount();
    m_processor.SetSpintaxInput(options.m_bSpintaxInput);
}

void CProcessingRun::BeginInput()
{
    g_hyperlinks.Truncate(m_nLinksKept);
    GenerateInserts(m_inserts, m_options);
}

bool CProcessingRun::ProcessInput(const std::string& inputPath, const std::string& outputPath)
{
    BeginInput();
    if (m_options.IsSpintaxOutput())
        return m_processor.ProcessFileToSpintax(inputPath, outputPath, m_inserts, m_nHeaderLine) == 1;
    return m_processor.ProcessFile(inputPath, outputPath, m_inserts, m_nHeaderLine, m_options.m_nLevel,
                                   m_options.m_nCopies) == 1;
}

bool CProcessingRun::ProcessInputContent(std::string content, const std::string& outputPath)
{
    BeginInput();
    if (m_options.IsSpintaxOutput())
        return m_processor.ProcessTextToSpintax(std::move(content), outputPath, m_inserts, m_nHeaderLine) == 1;
    return m_processor.ProcessText(std::move(content), outputPath, m_inserts, m_nHeaderLine, m_options.m_nLevel,
                                   m_options.m_nCopies) == 1;
}

bool CProcessingRun::WriteEditedInput(CArticleProcessor& edited, const std::string& outputPath)
{
    GenerateInserts(m_inserts, m_options);
    IMessageSink* editorMessages = edited.SetMessageSink(m_pMessages);
    const bool written = (m_options.IsSpintaxOutput() ? edited.WriteSpintax(outputPath, m_inserts, m_nHeaderLine)
                                                      : edited.WriteOutput(outputPath, m_inserts, m_nHeaderLine)) == 1;
    edited.SetMessageSink(editorMessages);
    return written;
}

std::string CProcessingRun::OutputNameOf(const std::string& outputFolder, const std::string& inputName,
                                         const std::string& format)
{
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
    while (end > 0 && folder[end - 1] == '/')
        --end;
    return folder.substr(0, end) + "/" + name;
}

bool CProcessingRun::IsBlank(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

InsertList CProcessingRun::BuildInsertList(const ProcessingOptions& options)
{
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
