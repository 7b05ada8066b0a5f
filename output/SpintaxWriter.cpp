#include "output/SpintaxWriter.h"

#include "output/OutputComposer.h"
#include "text/ArticleText.h"
#include "text/HyperlinkTable.h"
#include "text/IndefiniteArticle.h"
#include "text/SpintaxText.h"

#include <algorithm>
#include <utility>

namespace {

// "{first|second|...}", each alternative escaped.
std::string Choice(const std::vector<std::string>& alternatives)
{
    std::string text = "{";
    for (std::size_t k = 0; k < alternatives.size(); ++k) {
        if (k > 0)
            text += '|';
        CSpintaxText::AppendEscaped(text, alternatives[k]);
    }
    return text + "}";
}

// The article before each alternative, as the automatic pass would make it
// agree; the first alternative (the word as typed) keeps the article typed.
std::vector<std::string> ArticlesFor(std::string_view typedArticle, const std::vector<std::string>& alternatives)
{
    std::vector<std::string> articles = {std::string(typedArticle)};
    for (std::size_t k = 1; k < alternatives.size(); ++k)
        articles.push_back(IndefiniteArticle::AgreeingWith(typedArticle, alternatives[k]).value_or(std::string(typedArticle)));
    return articles;
}

// The tokens with every text as the spintax output writes it.
std::vector<CWordToken> SpintaxTokens(std::span<const CWordToken> article, const std::vector<SpintaxChoice>& choices)
{
    std::vector<CWordToken> tokens(article.begin(), article.end());
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const CWordToken& original = article[i];
        if (original.IsLink()) {
            // The link as typed, escaped: a plain word of the spintax text.
            const int entry = original.GetLink();
            const std::string_view link =
                entry < g_hyperlinks.GetCount() ? std::string_view(g_hyperlinks.Get(entry)) : original.GetText();
            tokens[i].Reset(CSpintaxText::Escape(link), original.TouchesPrevious());
            continue;
        }
        const std::vector<std::string>& alternatives = choices[i].alternatives;
        if (alternatives.size() < 2) {
            tokens[i].SetText(CSpintaxText::Escape(original.GetText()));
            continue;
        }
        // A phrase's tail writes nothing: its words are in the alternatives.
        for (int k = 1; k < choices[i].tokens && i + static_cast<std::size_t>(k) < tokens.size(); ++k)
            tokens[i + static_cast<std::size_t>(k)].Reset("", true);
        const std::size_t phraseEnd = i + static_cast<std::size_t>(std::max(choices[i].tokens, 1));
        const CWordToken* before = i > 0 ? &article[i - 1] : nullptr;
        const bool afterArticle = before && before->GetKind() == TOKEN_WORD &&
                                  IndefiniteArticle::IsArticle(before->GetText()) && choices[i - 1].alternatives.empty();
        const std::vector<std::string> articles =
            afterArticle ? ArticlesFor(before->GetText(), alternatives) : std::vector<std::string>{};
        const bool articleVaries =
            std::any_of(articles.begin(), articles.end(), [&](const auto& a) { return a != articles.front(); });
        if (!articleVaries) {
            tokens[i].SetText(Choice(alternatives));
            i = phraseEnd - 1;
            continue;
        }
        // The article goes into the alternatives; the word's own token is
        // left empty, touching it, so the writer adds nothing for it.
        std::vector<std::string> phrases;
        for (std::size_t k = 0; k < alternatives.size(); ++k)
            phrases.push_back(articles[k] + " " + alternatives[k]);
        tokens[i - 1].SetText(Choice(phrases));
        tokens[i].Reset("", true);
        i = phraseEnd - 1;
    }
    return tokens;
}

} // namespace

std::string ComposeSpintax(const CArticleText& article, const std::vector<SpintaxChoice>& choices,
                           const InsertList& inserts, int headerLine)
{
    const std::vector<CWordToken> tokens = SpintaxTokens(article.Tokens(), choices);
    InsertList escaped;
    std::size_t expectedLength = 0;
    for (const auto& insert : inserts) {
        escaped.push_back(CSpintaxText::Escape(insert));
        expectedLength += insert.size() + 16;
    }
    for (const auto& token : tokens)
        expectedLength += token.GetText().size() + 1;
    return ComposeTokens(tokens, escaped, headerLine, false, expectedLength);
}
