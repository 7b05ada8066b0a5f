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
// letter, digit, ".", "/", "@" or "-" stands before it (a space or
// punctuation character beyond ASCII, in UTF-8 or a single-byte Windows
// text, stands before it as a space does), up to the first byte that is a
// space or control byte, above 0x7F, or one of < , " >; less the ".", ",",
// ";", ":", "!", "?" and the unpaired ")" or "]" that end it. A link that
// starts inside another is part of that one. A page shows it with "&"
// written "&amp;", or as typed where it stands as an attribute's value
// (after =" or =').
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
#include <string_view>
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

// The code point of the valid UTF-8 sequence that ends just before end, or
// -1.
long CodePointBefore(const std::string& text, std::size_t end)
{
    for (std::size_t length = 2; length <= 4 && length <= end; ++length) {
        const auto lead = static_cast<unsigned char>(text[end - length]);
        const unsigned char leadMask = length == 2 ? 0xE0 : length == 3 ? 0xF0 : 0xF8;
        const unsigned char leadBits = length == 2 ? 0xC0 : length == 3 ? 0xE0 : 0xF0;
        if ((lead & leadMask) != leadBits)
            continue;
        long value = lead & static_cast<unsigned char>(~leadMask & 0xFF) & 0x3F;
        bool valid = true;
        for (std::size_t k = end - length + 1; k < end; ++k) {
            const auto next = static_cast<unsigned char>(text[k]);
            valid = valid && (next & 0xC0) == 0x80;
            value = (value << 6) | (next & 0x3F);
        }
        const long minimum = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (valid && value >= minimum && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF))
            return value;
        return -1;
    }
    return -1;
}

bool IsSpaceOrPunctuation(long c)
{
    const bool latin1 = c >= 0xA0 && c <= 0xBF && c != 0xAA && c != 0xB2 && c != 0xB3 && c != 0xB5 && c != 0xB9 &&
                        c != 0xBA && !(c >= 0xBC && c <= 0xBE);
    return latin1 || c == 0xD7 || c == 0xF7 || (c >= 0x2000 && c <= 0x206F) || (c >= 0x2190 && c <= 0x21FF) ||
           (c >= 0x25A0 && c <= 0x25FF) || (c >= 0x2E00 && c <= 0x2E7F) || (c >= 0x3000 && c <= 0x303F) ||
           c == 0xFEFF;
}

bool MayStandBeforeWww(const std::string& text, std::size_t pos)
{
    const char c = text[pos - 1];
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80) {
        const long codePoint = CodePointBefore(text, pos);
        if (codePoint >= 0)
            return IsSpaceOrPunctuation(codePoint);
        for (const unsigned char windows : {0x82, 0x84, 0x85, 0x8B, 0x91, 0x92, 0x93, 0x94, 0x96, 0x97, 0x9B, 0xA0,
                                            0xAB, 0xBB}) {
            if (byte == windows)
                return true;
        }
        return false;
    }
    const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    return !letterOrDigit && c != '.' && c != '/' && c != '@' && c != '-';
}

// The link less what ends it and belongs to the sentence.
std::string WithoutTrailingPunctuation(std::string link, std::size_t prefixLength)
{
    long round = std::count(link.begin(), link.end(), '(') - std::count(link.begin(), link.end(), ')');
    long square = std::count(link.begin(), link.end(), '[') - std::count(link.begin(), link.end(), ']');
    while (link.size() > prefixLength) {
        const char last = link.back();
        const bool punctuation = std::string_view(".,;:!?").find(last) != std::string_view::npos;
        const bool unpaired = (last == ')' && round < 0) || (last == ']' && square < 0);
        if (!punctuation && !unpaired)
            break;
        round += last == ')' ? 1 : 0;
        square += last == ']' ? 1 : 0;
        link.pop_back();
    }
    return link;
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
    struct Span
    {
        std::size_t begin;
        std::string link;
    };
    std::vector<Span> spans;
    for (const std::string prefix : {"http://", "https://", "www."}) {
        for (auto pos = text.find(prefix); pos != std::string::npos; pos = text.find(prefix, pos + 1)) {
            if (prefix == "www." && pos > 0 && !MayStandBeforeWww(text, pos))
                continue;
            auto end = pos;
            while (end < text.size() && IsLinkByte(text[end]))
                ++end;
            spans.push_back({pos, WithoutTrailingPunctuation(text.substr(pos, end - pos), prefix.size())});
        }
    }
    std::vector<std::string> links;
    for (const Span& span : spans) {
        const bool inside = std::any_of(spans.begin(), spans.end(), [&](const Span& other) {
            return other.begin < span.begin && span.begin < other.begin + other.link.size();
        });
        if (!inside)
            links.push_back(span.link);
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
