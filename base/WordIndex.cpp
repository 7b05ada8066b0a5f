/*
 * Builds and queries CWordIndex. Add appends each key's bytes to one string and records its
 * offset, length and value. Build first groups equal keys through a temporary open-addressing
 * table. It then lays out each distinct key once: its values in the order added, followed by its
 * bytes padded to int32 words, plus a Slot in a table at most half full and a filter bit taken
 * from the hash's upper 16 bits. Find checks the filter, then probes linearly until it reaches an
 * empty slot. Build empties the pending entries, so a later Add and Build replaces the whole
 * index.
 */
#include "base/WordIndex.h"

#include <algorithm>
#include <cstring>

std::uint32_t CWordIndex::Hash(std::string_view key)
{
    // FNV-1a, 64-bit, folded: quick on the short keys words make.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : key) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    // Folding the high half into the low half lets the upper 16 bits, which the filter uses,
    // depend on all 64 bits.
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

void CWordIndex::Add(std::string_view key, std::int32_t value)
{
    // The offset is the key string's size before the append, so the two lines must stay in this
    // order.
    m_pending.push_back({static_cast<std::uint32_t>(m_pendingKeys.size()), static_cast<std::uint32_t>(key.size()), value});
    m_pendingKeys.append(key);
}

void CWordIndex::Clear()
{
    m_pendingKeys.clear();
    m_pending.clear();
    m_filter.clear();
    m_slots.clear();
    m_packed.clear();
    // With m_slots empty, Find returns before it reads m_mask or m_filter.
    m_mask = 0;
}

namespace {

constexpr std::uint32_t NONE = 0xFFFFFFFFu;

// The int32 words a key's bytes take in the packed values.
std::size_t KeyWords(std::size_t keyLength)
{
    // Rounds up: a key of 5 bytes takes 2 words, and an empty key takes none.
    return (keyLength + sizeof(std::int32_t) - 1) / sizeof(std::int32_t);
}

std::size_t PowerOfTwoAtLeast(std::size_t count)
{
    // The size is at least 16 and is doubled as needed, so a count of 40 gives 64.
    std::size_t size = 16;
    while (size < count)
        size *= 2;
    return size;
}

} // namespace

void CWordIndex::Build()
{
    // Equal keys: each entry after a key's first is chained behind it, in
    // the order added (next), found through a table of first entries.
    const auto count = static_cast<std::uint32_t>(m_pending.size());
    std::vector<std::uint32_t> next(count, NONE);
    std::vector<std::uint32_t> last(count, NONE); // of a first entry: its chain's end
    std::uint32_t distinct = 0;
    std::size_t packedSize = count; // every value, and the key words of each distinct key
    {
        // Twice the entry count keeps this table at most half full, so each probe ends at a NONE
        // slot.
        std::vector<std::uint32_t> first(PowerOfTwoAtLeast(std::size_t{count} * 2), NONE);
        const auto mask = static_cast<std::uint32_t>(first.size() - 1);
        for (std::uint32_t e = 0; e < count; ++e) {
            const std::string_view key = PendingKey(m_pending[e]);
            std::uint32_t i = Hash(key) & mask;
            // Probing compares whole keys, so different keys with equal hashes keep separate
            // chains.
            while (first[i] != NONE && PendingKey(m_pending[first[i]]) != key)
                i = (i + 1) & mask;
            if (first[i] == NONE) {
                first[i] = e;
                last[e] = e;
                ++distinct;
                packedSize += KeyWords(key.size());
            } else {
                // Appends e behind the chain's current end. Keys "a", "b", "a" give first entries
                // 0 and 1, with next[0] = 2 and last[0] = 2.
                next[last[first[i]]] = e;
                last[first[i]] = e;
            }
        }
    }

    // Sized on distinct keys, doubled, so at least half the slots stay empty and Find's probe loop
    // always meets one.
    std::vector<Slot> slots(PowerOfTwoAtLeast(std::size_t{distinct} * 2));
    std::vector<std::int32_t> packed;
    // packedSize is exact, so the pushes below never reallocate.
    packed.reserve(packedSize);
    std::vector<std::uint64_t> filter(FILTER_BITS / 64);
    const auto mask = static_cast<std::uint32_t>(slots.size() - 1);

    for (std::uint32_t e = 0; e < count; ++e) {
        // Only first entries have last set.
        if (last[e] == NONE)
            continue; // not a key's first entry
        const std::string_view key = PendingKey(m_pending[e]);
        Slot slot;
        slot.hash = Hash(key);
        slot.offset = static_cast<std::uint32_t>(packed.size());
        slot.keyLength = static_cast<std::uint32_t>(key.size());
        // Walks the chain in the order added. valueCount ends at 1 or more, which marks the slot
        // as used.
        for (std::uint32_t v = e; v != NONE; v = next[v]) {
            packed.push_back(m_pending[v].value);
            ++slot.valueCount;
        }
        const std::size_t keyAt = packed.size();
        // resize zero-fills the padding bytes of the key's last word.
        packed.resize(packed.size() + KeyWords(key.size()));
        if (!key.empty())
            std::memcpy(packed.data() + keyAt, key.data(), key.size());

        // FILTER_BITS is 1 << 16, so hash >> 16 always indexes a bit inside the filter's 1024
        // words.
        const std::uint32_t bit = slot.hash >> 16;
        filter[bit / 64] |= std::uint64_t{1} << (bit % 64);
        std::uint32_t i = slot.hash & mask;
        // Each distinct key is placed once, so a free slot is enough and no key comparison is
        // needed.
        while (slots[i].valueCount != 0)
            i = (i + 1) & mask;
        slots[i] = slot;
    }

    m_filter = std::move(filter);
    m_slots = std::move(slots);
    m_packed = std::move(packed);
    m_mask = mask;
    m_pendingKeys.clear();
    // shrink_to_fit asks for the pending buffers' memory to be given back as well as cleared.
    m_pendingKeys.shrink_to_fit();
    m_pending.clear();
    m_pending.shrink_to_fit();
}

std::span<const std::int32_t> CWordIndex::Find(std::string_view key, std::uint32_t hash) const
{
    // Before any Build, or after Clear, every lookup finds nothing.
    if (m_slots.empty())
        return {};
    const std::uint32_t bit = hash >> 16;
    // A clear bit means no stored key has these upper hash bits, so the slots are never touched.
    if (!(m_filter[bit / 64] & (std::uint64_t{1} << (bit % 64))))
        return {};
    for (std::uint32_t i = hash & m_mask;; i = (i + 1) & m_mask) {
        const Slot& slot = m_slots[i];
        if (slot.valueCount == 0)
            return {};
        // Hash and length are compared before any bytes.
        if (slot.hash != hash || slot.keyLength != key.size())
            continue;
        const std::int32_t* values = m_packed.data() + slot.offset;
        // A key's bytes follow its values directly in m_packed.
        const auto* keyBytes = reinterpret_cast<const char*>(values + slot.valueCount);
        // An empty key has no bytes to compare, so a matching hash and length settle it.
        if (key.empty() || std::memcmp(keyBytes, key.data(), key.size()) == 0)
            return {values, slot.valueCount};
    }
}
