/*
 * Parses spintax into a tree and expands it. MatchedBraces runs a first pass to find the braces
 * that have partners. Parse then builds pieces: plain runs, and choices whose alternatives sit in
 * m_choices. ExpandInto walks those pieces with an explicit stack and asks choose only where a
 * choice has two or more alternatives. For "{a|b} c", m_text is [choice 0, " c"] and choice 0 is
 * [["a"], ["b"]].
 */
#include "text/SpintaxText.h"

#include "base/RandomGenerator.h"

namespace {

bool IsSyntaxByte(char c)
{
    return c == '{' || c == '}' || c == '|' || c == '\\';
}

// Whether a backslash at i makes the byte after it plain text.
bool IsEscape(std::string_view text, std::size_t i)
{
    // A backslash before any other byte is no escape and stays plain with that byte: "\a" keeps
    // both bytes.
    return text[i] == '\\' && i + 1 < text.size() && IsSyntaxByte(text[i + 1]);
}

// For every byte: whether it is a brace with a partner. Escaped bytes and
// the backslashes before them are never braces.
std::vector<bool> MatchedBraces(std::string_view text)
{
    std::vector<bool> matched(text.size(), false);
    std::vector<std::size_t> open;
    // A '{' left on the stack at the end, and a '}' met with an empty stack, stay unmatched: in
    // "{a}}" only the first '}' counts.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsEscape(text, i)) {
            // This skips the escaped byte, so "\{" never opens a brace.
            ++i;
        } else if (text[i] == '{') {
            open.push_back(i);
        } else if (text[i] == '}' && !open.empty()) {
            matched[open.back()] = true;
            matched[i] = true;
            open.pop_back();
        }
    }
    return matched;
}

} // namespace

CSpintaxText::CSpintaxText(std::string_view text)
{
    Parse(text);
}

void CSpintaxText::Parse(std::string_view text)
{
    const std::vector<bool> matched = MatchedBraces(text);
    std::vector<int> open; // the choices being read, innermost last
    const auto current = [this, &open]() -> Sequence& {
        // Text goes into the innermost open choice's newest alternative, or into the top-level
        // text when no choice is open.
        return open.empty() ? m_text : m_choices[static_cast<std::size_t>(open.back())].back();
    };
    const auto appendPlain = [&current](char c) {
        Sequence& sequence = current();
        // A new plain piece is started only after a choice piece or in an empty sequence, so
        // adjacent plain bytes share one piece.
        if (sequence.empty() || sequence.back().choice >= 0)
            sequence.push_back(Piece{});
        sequence.back().text += c;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsEscape(text, i)) {
            appendPlain(text[++i]);
        } else if (c == '{' && matched[i]) {
            const int choice = static_cast<int>(m_choices.size());
            current().push_back(Piece{{}, choice});
            // A choice starts with one empty alternative, which each later bar adds to.
            m_choices.emplace_back(1);
            open.push_back(choice);
        } else if (c == '}' && matched[i]) {
            // A matched '}' always has its own '{' open here, because the unmatched braces never
            // enter this stack.
            open.pop_back();
        } else if (c == '|' && !open.empty()) {
            // A bar inside braces ends the current alternative; a bar outside them is plain text.
            m_choices[static_cast<std::size_t>(open.back())].emplace_back();
        } else {
            appendPlain(c);
        }
    }
}

std::string CSpintaxText::Expand(const std::function<int(int)>& choose) const
{
    std::string out;
    ExpandInto(m_text, choose, out);
    return out;
}

std::string CSpintaxText::Expand(CRandomGenerator& random) const
{
    return Expand([&random](int n) { return random.RandomIndex(n); });
}

std::string CSpintaxText::ExpandFirstChoices() const
{
    return Expand([](int) { return 0; });
}

void CSpintaxText::ExpandInto(const Sequence& sequence, const std::function<int(int)>& choose,
                              std::string& out) const
{
    // Without recursion: braces may nest as deep as the text is long.
    struct Place
    {
        const Sequence* sequence;
        std::size_t next;
    };
    std::vector<Place> stack{{&sequence, 0}};
    while (!stack.empty()) {
        Place& place = stack.back();
        if (place.next == place.sequence->size()) {
            stack.pop_back();
            continue;
        }
        // The index is advanced before any push, so when the chosen alternative is used up, the
        // walk resumes after this choice.
        const Piece& piece = (*place.sequence)[place.next++];
        if (piece.choice < 0) {
            out += piece.text;
            continue;
        }
        const auto& alternatives = m_choices[static_cast<std::size_t>(piece.choice)];
        const int count = static_cast<int>(alternatives.size());
        // With one alternative ("{a}"), no choice is asked for, so no random draw is spent.
        const int chosen = count >= 2 ? choose(count) : 0;
        stack.push_back({&alternatives[static_cast<std::size_t>(chosen)], 0});
    }
}

std::string CSpintaxText::Escape(std::string_view text)
{
    std::string out;
    AppendEscaped(out, text);
    return out;
}

void CSpintaxText::AppendEscaped(std::string& out, std::string_view text)
{
    for (const char c : text) {
        // Escape("{x|y}") gives "\{x\|y\}", which Parse reads back as the plain text "{x|y}".
        if (IsSyntaxByte(c))
            out += '\\';
        out += c;
    }
}
