#pragma once

#include <string>
#include <string_view>
#include <vector>

enum TokenKind {
    TOKEN_WORD = 0,
    TOKEN_PUNCT = 1,
    TOKEN_NEWLINE = 2,
    TOKEN_SYMBOL = 3,
};

// The text a line-break token carries.
inline constexpr const char* NEWLINE_TOKEN_TEXT = "<newLine>";

// Where the editor last drew a token; the engine never touches it.
struct TokenRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const TokenRect&) const = default;
};

// One token of an article: a word, a punctuation mark, another symbol or a
// line break. Its kind is fixed from its text when it is made and stays the
// same when the text is later replaced; so does whether it touched the token
// before it in the input (no space or line break between them).
class CWordToken
{
public:
    explicit CWordToken(std::string text, bool touchesPrevious = false);

    // Makes the token a fresh token of text, reusing its storage.
    void Reset(std::string_view text, bool touchesPrevious = false);

    static TokenKind KindOf(const std::string& text);

    TokenKind GetKind() const { return m_nKind; }
    const std::string& GetText() const { return m_strText; }
    int GetLength() const { return static_cast<int>(m_strText.size()); }

    // Replaces the text; a text that began with a capital A-Z passes that
    // capital on to the new text's first letter.
    void SetTextKeepCase(const std::string& newText);
    // Replaces the text exactly.
    void SetText(const std::string& newText) { m_strText = newText; }

    bool HasSynonyms() const { return !m_groups.empty() || m_nHeadGroup != -1; }
    int GetGroupCount() const { return static_cast<int>(m_groups.size()); }
    int GetGroup(int i) const { return m_groups[static_cast<std::size_t>(i)]; }
    void AddGroup(int group);
    void ClearGroups();
    void SetHeadGroup(int group) { m_nHeadGroup = group; }
    int GetHeadGroup() const { return m_nHeadGroup; }

    bool IsIgnored() const { return m_bIgnored; }
    void SetIgnored(bool ignored) { m_bIgnored = ignored; }

    // Written without the space that otherwise goes before a word or symbol.
    bool TouchesPrevious() const { return m_bTouchesPrevious; }

    // A capitalised word in running text (a name, a title-case heading): the
    // automatic pass leaves it as it is.
    bool IsCapitalisedInSentence() const { return m_bCapitalisedInSentence; }
    void SetCapitalisedInSentence(bool capitalised) { m_bCapitalisedInSentence = capitalised; }

    void SetRect(const TokenRect& rect) { m_rect = rect; }
    const TokenRect& GetRect() const { return m_rect; }

private:
    TokenRect m_rect;
    std::string m_strText;
    TokenKind m_nKind;
    int m_nHeadGroup = -1;
    std::vector<int> m_groups;
    bool m_bIgnored = false;
    bool m_bTouchesPrevious = false;
    bool m_bCapitalisedInSentence = false;
};
