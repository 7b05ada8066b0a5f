/*
 * Constructs the processor with its lists, message sink and random seed, empties the article
 * together with its candidates, and takes one token's word off the ignore list.
 */
#include "engine/ArticleProcessor.h"

#include "base/MessageSink.h"
#include "base/TickClock.h"
#include "text/ExceptionList.h"

CArticleProcessor::CArticleProcessor(CSynonymList* synonyms, CExceptionList* ignoreList, IMessageSink* messages)
    : m_choices(synonyms)
    , m_pSynonyms(synonyms)
    , m_pIgnoreList(ignoreList)
    , m_pMessages(messages ? messages : StandardErrorMessages())
{
    m_random.Seed(TickClock::Now());
}

void CArticleProcessor::Clear()
{
    // The candidates are token indices, so they are dropped together with the article.
    m_candidates.clear();
    CArticleText::Clear();
}

void CArticleProcessor::UnignoreToken(int i)
{
    CWordToken* token = GetToken(i);
    // Nothing happens when GetToken gives null.
    if (!token)
        return;
    if (m_pIgnoreList)
        m_pIgnoreList->RemoveWord(std::string(token->GetText()));
    token->SetIgnored(false);
}
