#pragma once

#include "base/TokenText.h"
#include "text/GroupSets.h"

#include <cstdint>
#include <span>
#include <string_view>

enum TokenKind : std::uint8_t {
    TOKEN_WORD = 0,
    TOKEN_PUNCT = 1,
    TOKEN_NEWLINE = 2,
    TOKEN_SYMBOL = 3,
};

// The text a line-break token carries.
inline constexpr const char* NEWLINE_TOKEN_TEXT = "<newLine>";

// One token of an article: a word, a punctuation mark, another symbol or a
// line break. Its kind is fixed from its text when it is made and stays the
// same when the text is later replaced; so does whether it touched the token
// before it in the input (no space or line break between them).
//
// A protected link is a word token whose text is its placeholder
// ("HYPERLINK00000003"); it names its entry in the link table.
//
// An article holds millions of tokens: a token takes 24 bytes.
class CWordToken
{
public:
    explicit CWordToken(std::string_view text, bool touchesPrevious = false);

    // Makes the token a fresh token of text.
    void Reset(std::string_view text, bool touchesPrevious = false);
    // Makes the token a fresh token for entry `link` of the link table.
    void ResetToLink(int link, bool touchesPrevious);

    static TokenKind KindOf(std::string_view text);

    TokenKind GetKind() const { return m_nKind; }
    std::string_view GetText() const { return m_text.View(); }
    int GetLength() const { return static_cast<int>(m_text.Size()); }

    // Replaces the text; a text that began with a capital A-Z passes that
    // capital on to the new text's first letter. Returns whether the text
    // changed.
    bool SetTextKeepCase(std::string_view newText);
    // newText as it replaces typed: with typed's capital A-Z first letter.
    static std::string WithCaseOf(std::string_view typed, std::string_view newText);
    // Replaces the text exactly.
    void SetText(std::string_view newText) { m_text.Assign(newText); }

    bool HasSynonyms() const { return GroupSet() != CGroupSets::NONE; }
    int GetGroupCount() const { return static_cast<int>(CGroupSets::Shared().GroupsOf(GroupSet()).size()); }
    int GetGroup(int i) const { return CGroupSets::Shared().GroupsOf(GroupSet())[static_cast<std::size_t>(i)]; }
    int GetHeadGroup() const { return CGroupSets::Shared().HeadOf(GroupSet()); }
    // Records the word's groups (ascending, no duplicates) and the one it
    // heads, or -1.
    void SetGroups(int headGroup, std::span<const int> groups);
    void AddGroup(int group);
    void SetHeadGroup(int group);
    void ClearGroups() { SetGroups(-1, {}); }

    bool IsIgnored() const { return HasFlag(IGNORED); }
    void SetIgnored(bool ignored) { SetFlag(IGNORED, ignored); }

    // Written without the space that otherwise goes before a word or symbol.
    bool TouchesPrevious() const { return HasFlag(TOUCHES_PREVIOUS); }

    // A capitalised word in running text (a name, a title-case heading): the
    // automatic pass leaves it as it is.
    bool IsCapitalisedInSentence() const { return HasFlag(CAPITALISED_IN_SENTENCE); }
    void SetCapitalisedInSentence(bool capitalised) { SetFlag(CAPITALISED_IN_SENTENCE, capitalised); }

    // Part of a compound, an address or a path: joined to another word by a
    // hyphen, slash, backslash or full stop with no space between
    // ("well-known", "example.com/register"). The automatic pass leaves it.
    bool IsJoined() const { return HasFlag(JOINED); }
    void SetJoined(bool joined) { SetFlag(JOINED, joined); }

    // Whether the automatic pass keeps the word as typed whatever the lists
    // say: a name or title word inside a sentence, or a joined word.
    bool IsKeptAsTyped() const { return HasFlag(CAPITALISED_IN_SENTENCE) || HasFlag(JOINED); }

    // A phrase of the list found in the text ("a lot of") is one word to the
    // rewriting: its first token holds the phrase's groups and counts its
    // tokens; the others are its tail. When the phrase is replaced, the first
    // token takes the new text and the tail is emptied.
    int GetPhraseTokens() const { return m_nPhraseTokens; }
    void SetPhraseTokens(int tokens) { m_nPhraseTokens = static_cast<std::uint8_t>(tokens); }
    bool IsPhraseTail() const { return HasFlag(PHRASE_TAIL); }
    void SetPhraseTail(bool tail) { SetFlag(PHRASE_TAIL, tail); }
    // A phrase's tail token, emptied: it writes nothing, not even a space.
    void EmptyAsPhraseTail()
    {
        m_text.Assign({});
        SetFlag(TOUCHES_PREVIOUS, true);
    }

    bool IsLink() const { return HasFlag(LINK); }
    // The link's entry in the link table; only for a link.
    int GetLink() const { return static_cast<int>(m_nGroupsOrLink); }

private:
    enum Flag : std::uint8_t {
        IGNORED = 1,
        TOUCHES_PREVIOUS = 2,
        CAPITALISED_IN_SENTENCE = 4,
        LINK = 8,
        JOINED = 16,
        PHRASE_TAIL = 32,
    };

    bool HasFlag(Flag flag) const { return (m_nFlags & flag) != 0; }
    void SetFlag(Flag flag, bool on) { m_nFlags = on ? (m_nFlags | flag) : (m_nFlags & ~flag); }
    // A link has no synonym groups.
    std::uint32_t GroupSet() const { return IsLink() ? CGroupSets::NONE : m_nGroupsOrLink; }

    CTokenText m_text;
    // A word's groups (a CGroupSets number), or a link's table entry.
    std::uint32_t m_nGroupsOrLink = 0;
    TokenKind m_nKind;
    std::uint8_t m_nFlags = 0;
    std::uint8_t m_nPhraseTokens = 1;
};
