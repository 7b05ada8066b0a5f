/*
 * Writes a processed article out. Both the plain path and the spintax path first refuse an article
 * with no tokens. They then compose the whole text in memory and hand it to WriteComposed, which
 * either queues it on the background writer or writes the file at once. The spintax path gives
 * each replaceable word its typed text plus its fitting synonyms, cased like the typed text.
 * ProcessTextToSpintax chains reading, optional spintax expansion, tokenising, candidate building
 * and that write, recording in m_lastFailure why a 0 was returned.
 */
#include "engine/ArticleProcessor.h"

#include "base/FileIo.h"
#include "base/MessageSink.h"
#include "base/TextUtil.h"
#include "output/BackgroundWriter.h"
#include "output/SpintaxWriter.h"
#include "synonyms/SynonymGroup.h"
#include "synonyms/SynonymList.h"
#include "text/SpintaxText.h"

#include <algorithm>
#include <utility>

std::string CArticleProcessor::ComposeOutput(const InsertList& inserts, int headerLine, OutputMode mode) const
{
    // The leading :: calls the free function of the same name, not this member.
    return ::ComposeOutput(*this, inserts, headerLine, mode);
}

int CArticleProcessor::WriteOutput(const std::string& fileName, const InsertList& inserts, int headerLine)
{
    if (!CheckTokensToWrite())
        return 0;
    // The output mode is chosen from the output file's name.
    return WriteComposed(fileName, ComposeOutput(inserts, headerLine, ModeOf(fileName)));
}

bool CArticleProcessor::CheckTokensToWrite()
{
    if (GetTokenCount() == 0) {
        m_pMessages->ShowMessage("wCnt<1");
        return false;
    }
    return true;
}

int CArticleProcessor::WriteComposed(const std::string& fileName, std::string composed)
{
    if (m_pBackgroundWriter) {
        // With a background writer the write counts as done once it is queued, so this path always
        // returns 1.
        m_pBackgroundWriter->Write(fileName, std::move(composed));
        return 1;
    }
    const auto written = FileIo::WriteWholeFile(fileName, composed);
    if (!written) {
        // A direct write that fails is reported with a message built from the file name and the
        // error code, and returns 0.
        m_pMessages->ShowMessage(CBackgroundWriter::FailureMessage(fileName, written.errorCode));
        return 0;
    }
    return 1;
}

// --- spintax -------------------------------------------------------------

std::string CArticleProcessor::ComposeSpintax(const InsertList& inserts, int headerLine) const
{
    return ::ComposeSpintax(*this, SpintaxChoices(), inserts, headerLine);
}

int CArticleProcessor::WriteSpintax(const std::string& fileName, const InsertList& inserts, int headerLine)
{
    if (!CheckTokensToWrite())
        return 0;
    return WriteComposed(fileName, ComposeSpintax(inserts, headerLine));
}

bool CArticleProcessor::IsReplaceable(const CWordToken& token) const
{
    return token.GetKind() == TOKEN_WORD && token.GetGroupCount() > 0 && !token.IsIgnored() &&
           !token.IsKeptAsTyped();
}

std::vector<SpintaxChoice> CArticleProcessor::SpintaxChoices() const
{
    // One entry per token, left default for every token that is not offered as a choice.
    std::vector<SpintaxChoice> choices(Tokens().size());
    for (int i = 0; i < GetTokenCount(); ++i) {
        const CWordToken& token = *GetToken(i);
        // Phrase tails get no entry of their own: the head's entry spans all the phrase's tokens
        // through GetPhraseTokens.
        if (IsReplaceable(token) && !token.IsPhraseTail())
            choices[static_cast<std::size_t>(i)] = {Alternatives(i), token.GetPhraseTokens()};
    }
    return choices;
}

std::vector<std::string> CArticleProcessor::Alternatives(int index) const
{
    const CWordToken& word = *GetToken(index);
    // For a phrase the typed text is the joined text of all its tokens.
    const std::string typed = JoinedText(index, word.GetPhraseTokens());
    const std::string lowered = ToLowerAscii(typed);
    // The text as typed is always the first alternative, so a word with no fitting member still
    // has exactly one.
    std::vector<std::string> alternatives = {typed};
    for (int g = 0; m_pSynonyms && g < word.GetGroupCount(); ++g) {
        const CSynonymGroup* group = m_pSynonyms->GetGroup(word.GetGroup(g));
        if (!group)
            continue;
        for (const std::string& member : group->GetMembers()) {
            // Members equal to the typed text ignoring ASCII case are skipped, as are members
            // whose style marks or sentence fit rule them out.
            if (ToLowerAscii(member) == lowered || !MemberFits(index, member))
                continue;
            std::string cased = CWordToken::WithCaseOf(typed, member);
            // Two members that give the same text once cased are kept only once.
            if (std::find(alternatives.begin(), alternatives.end(), cased) == alternatives.end())
                alternatives.push_back(std::move(cased));
        }
    }
    return alternatives;
}

int CArticleProcessor::ProcessFileToSpintax(const std::string& inputPath, const std::string& outputPath,
                                            const InsertList& inserts, int headerLine)
{
    auto content = FileIo::ReadWholeFile(inputPath);
    if (!content) {
        // The previous article is cleared, so no tokens from an earlier input remain after a
        // failed read.
        Clear();
        m_lastFailure = Failure::Unreadable;
        return 0;
    }
    return ProcessTextToSpintax(std::move(*content), outputPath, inserts, headerLine);
}

int CArticleProcessor::ProcessTextToSpintax(std::string content, const std::string& outputPath,
                                            const InsertList& inserts, int headerLine)
{
    if (!TakeInputText(content))
        return 0;
    if (m_bSpintaxInput)
        content = CSpintaxText(content).Expand(m_random);
    LoadText(std::move(content));
    if (!BuildCandidates()) {
        m_lastFailure = Failure::NoKnownWord;
        return 0;
    }
    if (!WriteSpintax(outputPath, inserts, headerLine)) {
        m_lastFailure = Failure::NotWritten;
        return 0;
    }
    return 1;
}
