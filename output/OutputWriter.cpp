#include "output/OutputWriter.h"

#include "base/Utf8.h"
#include "text/ArticleText.h"

#include <string_view>

namespace {

constexpr std::string_view HTML_HEAD_OPEN = "<html><head>";
constexpr std::string_view UTF8_CHARSET = "<meta charset=\"utf-8\">";

bool EndsWith(const std::string& text, std::string_view ending)
{
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// A page that holds UTF-8 text beyond ASCII says so, so that browsers do
// not read it in a legacy encoding; any other page is left as it is.
void DeclareUtf8(std::string& page)
{
    if (Utf8::HasHighByte(page) && Utf8::IsValid(page))
        page.insert(HTML_HEAD_OPEN.size(), UTF8_CHARSET);
}

} // namespace

OutputMode OutputModeOf(const std::string& fileName)
{
    return (EndsWith(fileName, "htm") || EndsWith(fileName, "php")) ? OutputMode::Html : OutputMode::Text;
}

std::string ComposeOutput(const CArticleText& article, const InsertList& inserts, int headerLine, OutputMode mode)
{
    const bool html = mode == OutputMode::Html;
    std::size_t expectedLength = static_cast<std::size_t>(article.GetTextLength());
    for (const auto& insert : inserts)
        expectedLength += insert.size() + 16;
    std::string out = ComposeTokens(article.Tokens(), inserts, headerLine, html, expectedLength);
    if (html)
        DeclareUtf8(out);
    return out;
}
