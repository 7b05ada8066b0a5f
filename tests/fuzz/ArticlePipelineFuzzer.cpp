// libFuzzer harness: one article through the whole engine.
//
// The input chooses the header line and the inserts, then gives the
// article's bytes, read as a file's are: UTF-16 after a byte order mark as
// its text, in UTF-8 (bytes that are not the UTF-16 their mark says are no
// article). The article is loaded (links swapped for placeholders), its
// words are looked up in the built-in list, rewritten at level 5 (at least
// one draw per candidate, so that short articles change too) and composed
// as plain text and as HTML. Every link of the article must come out
// intact in both, and the output must stay a small multiple of the input.
//
// A link, as the user sees one: "http://", "https://", or "www." where no
// letter (a byte above 0x7F counts as one), digit, ".", "/", "@" or "-"
// stands before it, up to the first byte that is a space or control byte,
// above 0x7F, or one of < , " >. A page shows it with "&" written "&amp;",
// or as typed where it stands as an attribute's value (after =" or =').
#include "base/MessageSink.h"
#include "base/TickClock.h"
#include "base/Utf16.h"
#include "engine/ArticleProcessor.h"
#include "synonyms/SynonymList.h"
#include "text/ExceptionList.h"
#include "text/HyperlinkTable.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class CSilentMessages : public IMessageSink
{
public:
    void ShowMessage(const std::string&) override {}
};

CSynonymList& Synonyms()
{
    static CSynonymList list;
    return list;
}

// The longest member of the list: the most a replaced word can grow to.
std::size_t LongestMember()
{
    static const std::size_t longest = [] {
        std::size_t length = 0;
        for (int g = 0; g < Synonyms().GetCount(); ++g) {
            for (const auto& member : Synonyms().GetGroup(g)->GetMembers())
                length = std::max(length, member.size());
        }
        return length;
    }();
    return longest;
}

bool IsLinkByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x21 && byte <= 0x7F && c != '<' && c != ',' && c != '"' && c != '>';
}

bool MayStandBeforeWww(char c)
{
    const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                               static_cast<unsigned char>(c) >= 0x80;
    return !letterOrDigit && c != '.' && c != '/' && c != '@' && c != '-';
}

std::string AsHtmlText(const std::string& link)
{
    std::string escaped;
    for (const char c : link)
        escaped += c == '&' ? std::string("&amp;") : std::string(1, c);
    return escaped;
}

std::vector<std::string> LinksOf(const std::string& text)
{
    std::vector<std::string> links;
    for (const std::string prefix : {"http://", "https://", "www."}) {
        for (auto pos = text.find(prefix); pos != std::string::npos; pos = text.find(prefix, pos + 1)) {
            if (prefix == "www." && pos > 0 && !MayStandBeforeWww(text[pos - 1]))
                continue;
            auto end = pos;
            while (end < text.size() && IsLinkByte(text[end]))
                ++end;
            links.push_back(text.substr(pos, end - pos));
        }
    }
    return links;
}

[[noreturn]] void Fail(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "article pipeline: %s: \"%s\"\n", what, detail.c_str());
    std::abort();
}

InsertList ChooseInserts(FuzzedDataProvider& input)
{
    InsertList inserts;
    for (int i = 0; i < 3; ++i)
        inserts.push_back(input.ConsumeBool() ? input.ConsumeRandomLengthString(40) : std::string());
    const int blocks = input.ConsumeIntegralInRange(0, 5);
    for (int i = 0; i < blocks; ++i)
        inserts.push_back(input.ConsumeRandomLengthString(40));
    return inserts;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    TickClock::SetSource([] { return 20240u; }); // the same draws for the same input
    Synonyms().LoadDefault();
    LongestMember();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const int headerLine = input.ConsumeIntegralInRange(0, 1);
    const InsertList inserts = ChooseInserts(input);
    const auto text = Utf16::TextOfFile(input.ConsumeRemainingBytesAsString());
    if (!text)
        return 0;
    const std::string& article = *text;

    ClearHyperlinks();
    CExceptionList ignore;
    ignore.AddFirstLineWords(article);
    CSilentMessages messages;
    CArticleProcessor processor(&Synonyms(), &ignore, &messages);
    processor.LoadText(article);
    processor.BuildCandidates();
    const int candidates = processor.GetCandidateCount();
    processor.ReplaceRandomWords(std::max(CArticleProcessor::ReplacementAttempts(candidates, 5), candidates));

    const std::vector<std::string> links = LinksOf(article);
    std::size_t insertBytes = 0;
    for (const auto& insert : inserts)
        insertBytes += insert.size();
    // An anchor shows a link twice, each "&" as "&amp;".
    std::size_t anchorBytes = 0;
    for (const auto& link : links)
        anchorBytes += 10 * link.size() + 64;
    // Tokens gain a space, line ends a byte, HTML paragraphs a tag; inserts
    // get blank lines or tags around them; a replaced word grows at most to
    // the longest member.
    const std::size_t most = 4 * article.size() + 2 * insertBytes + 16 * inserts.size() + anchorBytes +
                             static_cast<std::size_t>(candidates) * (LongestMember() + 1) + 512;
    for (const auto mode : {CArticleProcessor::OutputMode::Text, CArticleProcessor::OutputMode::Html}) {
        const std::string out = processor.ComposeOutput(inserts, headerLine, mode);
        const bool html = mode == CArticleProcessor::OutputMode::Html;
        for (const auto& link : links) {
            if (out.find(link) == std::string::npos && (!html || out.find(AsHtmlText(link)) == std::string::npos))
                Fail("a link is not in the output", link);
        }
        if (out.size() > most)
            Fail("the output is out of all proportion to the input", std::to_string(out.size()));
    }
    return 0;
}
