#include "base/TokenText.h"

#include <cstring>
#include <utility>

static_assert(sizeof(CTokenText) == 16);

CTokenText::CTokenText(CTokenText&& other) noexcept
{
    std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
    m_nLength = std::exchange(other.m_nLength, 0);
}

CTokenText& CTokenText::operator=(const CTokenText& other)
{
    Assign(other.View());
    return *this;
}

CTokenText& CTokenText::operator=(CTokenText&& other) noexcept
{
    if (this != &other) {
        Release();
        std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
        m_nLength = std::exchange(other.m_nLength, 0);
    }
    return *this;
}

void CTokenText::Assign(std::string_view text)
{
    // The old heap copy goes only once the new text is in place: text may
    // be a view of it.
    char* const old = IsInline() ? nullptr : HeapText();
    const auto length = static_cast<std::uint32_t>(text.size());
    if (length <= INLINE_CAPACITY) {
        if (length > 0) // an empty view may hold no pointer at all
            std::memmove(m_bytes, text.data(), length);
    } else {
        char* copy = new char[length];
        std::memcpy(copy, text.data(), length);
        SetHeapText(copy);
    }
    m_nLength = length;
    delete[] old;
}

char* CTokenText::HeapText() const
{
    char* text = nullptr;
    std::memcpy(&text, m_bytes, sizeof text);
    return text;
}

void CTokenText::SetHeapText(char* text)
{
    std::memcpy(m_bytes, &text, sizeof text);
}

void CTokenText::Release()
{
    if (!IsInline())
        delete[] HeapText();
    m_nLength = 0;
}
