#include "output/OutputComposer.h"

#include "text/HyperlinkTable.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view HTML_START = "<html><head></head><body>";
constexpr std::string_view HTML_END = "</body></html>";

bool IsSentenceEndMark(std::string_view text)
{
    return text.size() == 1 && (text[0] == '.' || text[0] == '!' || text[0] == '?');
}

// Closing quotes and brackets, ASCII and UTF-8: " ' ) ], the curly closing
// quotes and guillemets, and the no-break spaces that French sets before a
// closing guillemet.
bool IsClosingMarks(std::string_view text)
{
    constexpr std::string_view UTF8_CLOSERS[] = {"\xE2\x80\x9D", "\xE2\x80\x99", "\xC2\xBB", "\xE2\x80\xBA",
                                                 "\xC2\xA0", "\xE2\x80\xAF"};
    if (text.empty())
        return false;
    while (!text.empty()) {
        const char c = text.front();
        if (c == '"' || c == '\'' || c == ')' || c == ']') {
            text.remove_prefix(1);
            continue;
        }
        const auto closer = std::find_if(std::begin(UTF8_CLOSERS), std::end(UTF8_CLOSERS),
                                         [&](std::string_view mark) { return text.starts_with(mark); });
        if (closer == std::end(UTF8_CLOSERS))
            return false;
        text.remove_prefix(closer->size());
    }
    return true;
}

// A quote or bracket written right after the token before it closes what
// that token ends.
bool ClosesPrevious(const CWordToken& token)
{
    return token.TouchesPrevious() && !token.IsLink() && IsClosingMarks(token.GetText());
}

// Whether an insert may follow token i: it ends a sentence (".", "!" or "?"
// with the closing quotes and brackets that touch it: '."', '!)', ".'"),
// and what comes next stands apart (a space, a line break or the end), so
// that "3.4", "example.com" and '"Stop.", he said' stay whole.
bool EndsSentence(std::span<const CWordToken> tokens, std::size_t i)
{
    if (i + 1 < tokens.size() && tokens[i + 1].TouchesPrevious())
        return false;
    while (i > 0 && ClosesPrevious(tokens[i]))
        --i;
    return IsSentenceEndMark(tokens[i].GetText());
}

// --- putting links back ------------------------------------------------------

std::string EscapeHref(const std::string& link)
{
    std::string escaped;
    for (const char c : link) {
        if (c == '"')
            escaped += "%22";
        else if (c == '&')
            escaped += "&amp;";
        else
            escaped += c;
    }
    return escaped;
}

std::string EscapeHtmlText(const std::string& text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c; break;
        }
    }
    return escaped;
}

// The anchor a page shows for a link: the link is both its target and its
// text; a "www." link's target gets "http://" in front.
std::string Anchor(const std::string& link)
{
    const std::string target = link.starts_with("www.") ? "http://" + link : link;
    return "<a href=\"" + EscapeHref(target) + "\" target=\"_blank\">" + EscapeHtmlText(link) + "</a>";
}

// --- composing the output ------------------------------------------------------

// Whether text needs a blank line at its end: it is longer than one byte and
// its last byte before any trailing spaces is not a line feed.
bool NeedsParagraphBreak(std::string_view text)
{
    if (text.size() <= 1)
        return false;
    std::size_t last = text.size() - 1;
    while (text[last] == ' ' && last != 0)
        --last;
    return text[last] != '\n';
}

// The text being composed. Appending is the hot path (several times per
// token, for every copy of every article): it checks the room once and
// copies, without the general string machinery.
class COutputBuffer
{
public:
    void Reserve(std::size_t length) { m_text.resize(std::max(length, m_size)); }

    void Append(std::string_view bytes)
    {
        if (m_size + bytes.size() > m_text.size())
            m_text.resize(std::max(m_text.size() * 2, m_size + bytes.size()));
        if (!bytes.empty())
            std::memcpy(m_text.data() + m_size, bytes.data(), bytes.size());
        m_size += bytes.size();
    }

    bool Empty() const { return m_size == 0; }
    char Back() const { return m_text[m_size - 1]; }
    std::string_view View() const { return {m_text.data(), m_size}; }
    bool EndsWith(std::string_view ending) const
    {
        return m_size >= ending.size() && View().substr(m_size - ending.size()) == ending;
    }

    std::string Take()
    {
        m_text.resize(m_size);
        return std::move(m_text);
    }

private:
    std::string m_text; // its first m_size bytes are the composed text
    std::size_t m_size = 0;
};

// A page is one line of blocks: the title line in an <h2> heading, every
// other line that holds text in a paragraph of its own, each insert in a
// paragraph of its own (the header bare), whatever the lines end with.
class COutputComposer
{
public:
    COutputComposer(std::span<const CWordToken> tokens, const InsertList& inserts, int headerLine, bool html)
        : m_tokens(tokens)
        , m_inserts(inserts)
        , m_nHeaderLine(headerLine)
        , m_bHtml(html)
    {
        const int count = static_cast<int>(tokens.size());
        m_nHalf = count / 2;
        m_nBlocks = inserts.size() > INSERT_FIRST_BLOCK ? static_cast<int>(inserts.size()) - INSERT_FIRST_BLOCK : 0;
        if (m_nBlocks == 1)
            m_nStep = count / 3;
        else if (m_nBlocks >= 2)
            m_nStep = count / m_nBlocks;
        m_nNextBlockAt = m_nStep;
    }

    std::string Compose(std::size_t expectedLength)
    {
        m_out.Reserve(expectedLength);
        if (m_bHtml)
            m_out.Append(HTML_START);
        const CWordToken* const tokens = m_tokens.data();
        const int count = static_cast<int>(m_tokens.size());
        for (int i = 0; i < count; ++i) {
            HeaderStep();
            TitleStep();
            AppendToken(tokens[i]);
            TextBlockStep(i);
            MiddleStep(i);
        }
        // Blocks whose turn never came (too few sentence ends late in the
        // article) still appear, in order, before the footer.
        while (m_nBlocksDone < m_nBlocks)
            AppendWrapped(Insert(INSERT_FIRST_BLOCK + m_nBlocksDone++));
        AppendWrapped(Insert(INSERT_FOOTER));
        if (m_bHtml) {
            CloseBlock();
            m_out.Append(HTML_END);
        }
        return m_out.Take();
    }

private:
    enum class Block { None, Heading, Paragraph };

    const std::string& Insert(int entry) const
    {
        static const std::string empty;
        return static_cast<std::size_t>(entry) < m_inserts.size() ? m_inserts[static_cast<std::size_t>(entry)] : empty;
    }

    void HeaderStep()
    {
        if (m_nLines != m_nHeaderLine || m_bHeaderDone)
            return;
        const std::string& header = Insert(INSERT_HEADER);
        if (!header.empty()) {
            if (m_bHtml)
                CloseBlock();
            else
                m_out.Append("\r\n");
            m_out.Append(header);
            if (!m_bHtml)
                m_out.Append("\r\n");
        }
        m_bHeaderDone = true;
    }

    // The first line is the title: its heading opens with its first token,
    // so an empty first line gives an empty heading.
    void TitleStep()
    {
        if (m_nLines == 0 && !m_bTitleStarted) {
            m_bTitleStarted = true;
            if (m_bHtml)
                OpenBlock(Block::Heading);
        }
    }

    // The block that text of the current line goes into; a line that an
    // insert has split goes on in a block of the same kind.
    void EnsureBlockOpen()
    {
        if (m_bHtml && m_open == Block::None)
            OpenBlock(m_nLines == 0 ? Block::Heading : Block::Paragraph);
    }

    void OpenBlock(Block block)
    {
        m_out.Append(block == Block::Heading ? "<h2>" : "<p>");
        m_open = block;
    }

    void CloseBlock()
    {
        if (m_open == Block::None)
            return;
        m_out.Append(m_open == Block::Heading ? "</h2>" : "</p>");
        m_open = Block::None;
    }

    void AppendToken(const CWordToken& token)
    {
        switch (token.GetKind()) {
        case TOKEN_WORD:
        case TOKEN_SYMBOL:
            EnsureBlockOpen();
            if (!token.TouchesPrevious() && !m_out.Empty() && m_out.Back() != '\n')
                m_out.Append(" ");
            if (token.IsLink())
                AppendLink(token);
            else
                m_out.Append(token.GetText());
            m_bAfterInsert = false;
            break;
        case TOKEN_PUNCT:
            EnsureBlockOpen();
            m_out.Append(token.GetText());
            m_bAfterInsert = false;
            break;
        case TOKEN_NEWLINE:
            ++m_nLines;
            if (m_bHtml)
                CloseBlock();
            else if (!m_bAfterInsert)
                m_out.Append("\r\n");
            break;
        }
    }

    // The link itself; in a page an anchor on it, except where it is the
    // value of an attribute (right after =" or =') as in an anchor the
    // article holds already.
    void AppendLink(const CWordToken& token)
    {
        const int entry = token.GetLink();
        if (entry >= g_hyperlinks.GetCount()) {
            m_out.Append(token.GetText()); // the table was emptied since
            return;
        }
        const std::string& link = g_hyperlinks.Get(entry);
        if (m_bHtml && !m_out.EndsWith("=\"") && !m_out.EndsWith("='"))
            m_out.Append(Anchor(link));
        else
            m_out.Append(link);
    }

    void TextBlockStep(int i)
    {
        if (m_nBlocks == 0 || m_nBlocksDone >= m_nBlocks || i < m_nNextBlockAt || !EndsSentence(m_tokens, static_cast<std::size_t>(i)))
            return;
        const std::string& block = Insert(INSERT_FIRST_BLOCK + m_nBlocksDone);
        if (!block.empty()) {
            AppendWrapped(block);
            m_nNextBlockAt += m_nStep;
            m_bAfterInsert = true;
        }
        ++m_nBlocksDone;
    }

    void MiddleStep(int i)
    {
        if (m_bMiddleDone || i < m_nHalf || !EndsSentence(m_tokens, static_cast<std::size_t>(i)))
            return;
        const std::string& middle = Insert(INSERT_MIDDLE);
        if (!middle.empty()) {
            AppendWrapped(middle);
            m_bAfterInsert = true;
        }
        m_bMiddleDone = true;
    }

    void AppendWrapped(const std::string& text)
    {
        if (text.empty())
            return;
        if (m_bHtml) {
            CloseBlock();
            m_out.Append("<p>");
            m_out.Append(text);
            m_out.Append("</p>");
        } else {
            EnsureBlankLine();
            m_out.Append(text);
            EnsureBlankLine();
        }
    }

    void EnsureBlankLine()
    {
        if (NeedsParagraphBreak(m_out.View()))
            m_out.Append("\r\n\r\n");
    }

    const std::span<const CWordToken> m_tokens;
    const InsertList& m_inserts;
    const int m_nHeaderLine;
    const bool m_bHtml;

    int m_nHalf = 0;
    int m_nBlocks = 0;
    int m_nStep = 0;

    COutputBuffer m_out;
    int m_nLines = 0;
    bool m_bHeaderDone = false;
    bool m_bTitleStarted = false;
    Block m_open = Block::None; // in a page: the block being written
    bool m_bAfterInsert = false;
    bool m_bMiddleDone = false;
    int m_nBlocksDone = 0;
    int m_nNextBlockAt = 0;
};

} // namespace

std::string ComposeTokens(std::span<const CWordToken> tokens, const InsertList& inserts, int headerLine, bool html,
                          std::size_t expectedLength)
{
    return COutputComposer(tokens, inserts, headerLine, html).Compose(expectedLength + HTML_START.size() + HTML_END.size());
}

void EnsureParagraphBreak(std::string& text)
{
    if (NeedsParagraphBreak(text))
        text += "\r\n\r\n";
}
