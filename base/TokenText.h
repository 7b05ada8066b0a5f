#pragma once

#include <cstdint>
#include <string_view>

// The text of one token, in 16 bytes: a text of up to 12 bytes (nearly every
// word) is kept inside, a longer one on the heap. An article holds millions
// of tokens, so this is most of its memory.
class CTokenText
{
public:
    CTokenText() = default;
    explicit CTokenText(std::string_view text) { Assign(text); }
    CTokenText(const CTokenText& other) { Assign(other.View()); }
    CTokenText(CTokenText&& other) noexcept;
    CTokenText& operator=(const CTokenText& other);
    CTokenText& operator=(CTokenText&& other) noexcept;
    ~CTokenText() { Release(); }

    // text may be a view of this token's own text.
    void Assign(std::string_view text);
    std::string_view View() const { return {Data(), m_nLength}; }
    // Only for a text of at least one byte.
    void SetFirstByte(char c) { (IsInline() ? m_bytes : HeapText())[0] = c; }
    std::size_t Size() const { return m_nLength; }

private:
    static constexpr std::uint32_t INLINE_CAPACITY = 12;

    bool IsInline() const { return m_nLength <= INLINE_CAPACITY; }
    const char* Data() const { return IsInline() ? m_bytes : HeapText(); }
    char* HeapText() const;
    void SetHeapText(char* text);
    void Release();

    // The text itself, or the address of its copy on the heap.
    char m_bytes[INLINE_CAPACITY] = {};
    std::uint32_t m_nLength = 0;
};
