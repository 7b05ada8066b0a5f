/*
 * Maps strings to lists of int32 values in two phases. Add only queues pairs. Build merges equal
 * keys and packs each key's values, followed by its bytes, into one int32 array. It puts one slot
 * per key in a power-of-two table probed linearly, and sets one bit per key in a filter. Find
 * takes the key and its Hash, tests the filter, then probes. Build indexes only what was added
 * since the last Build.
 */
#include "engine/WordIndex.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

std::uint32_t CWordIndex::Hash(std::string_view key)
{
    // FNV-1a, 64-bit, folded: quick on the short keys words make.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : key) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    // Folding the high half into the low half lets all 64 bits affect the 32-bit hash.
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

void CWordIndex::Add(std::string_view key, std::int32_t value)
{
    m_pending.push_back({std::string(key), {value}});
}

void CWordIndex::Clear()
{
    m_pending.clear();
    m_filter.clear();
    m_slots.clear();
    m_packed.clear();
    m_mask = 0;
}

void CWordIndex::Build()
{
    // Merge the values of equal keys, keeping the first key's place.
    std::unordered_map<std::string_view, std::size_t> first;
    std::vector<Pending*> entries;
    // The string_view keys point into m_pending's strings, which stay alive until m_pending is
    // cleared at the end.
    first.reserve(m_pending.size());
    for (auto& pending : m_pending) {
        const auto [at, inserted] = first.emplace(pending.key, entries.size());
        if (inserted)
            entries.push_back(&pending);
        else
            entries[at->second]->values.push_back(pending.values.front());
    }

    // A power of two at least twice the key count keeps the table at most half full. For example,
    // 20 keys go from 16 to 32 to 64 slots.
    std::size_t slotCount = 16;
    while (slotCount < entries.size() * 2)
        slotCount *= 2;
    std::vector<Slot> slots(slotCount);
    std::vector<std::int32_t> packed;
    std::vector<std::uint64_t> filter(FILTER_BITS / 64);
    const auto mask = static_cast<std::uint32_t>(slotCount - 1);

    for (const Pending* entry : entries) {
        Slot slot;
        slot.hash = Hash(entry->key);
        slot.offset = static_cast<std::uint32_t>(packed.size());
        slot.keyLength = static_cast<std::uint32_t>(entry->key.size());
        slot.valueCount = static_cast<std::uint32_t>(entry->values.size());
        packed.insert(packed.end(), entry->values.begin(), entry->values.end());
        // Key bytes are rounded up to whole int32 words with zero padding, so a 5-byte key takes 2
        // words.
        const std::size_t keyWords = (entry->key.size() + sizeof(std::int32_t) - 1) / sizeof(std::int32_t);
        const std::size_t keyAt = packed.size();
        packed.resize(packed.size() + keyWords);
        if (!entry->key.empty())
            std::memcpy(packed.data() + keyAt, entry->key.data(), entry->key.size());

        // The top 16 bits pick the filter bit, so FILTER_BITS must be at least 65536 for the index
        // to stay in range.
        const std::uint32_t bit = slot.hash >> 16;
        filter[bit / 64] |= std::uint64_t{1} << (bit % 64);
        std::uint32_t i = slot.hash & mask;
        // A slot with no values is empty. Each stored key has at least one value, so a filled slot
        // never looks empty.
        while (slots[i].valueCount != 0)
            i = (i + 1) & mask;
        slots[i] = slot;
    }

    m_filter = std::move(filter);
    m_slots = std::move(slots);
    m_packed = std::move(packed);
    m_mask = mask;
    m_pending.clear();
    m_pending.shrink_to_fit();
}

std::span<const std::int32_t> CWordIndex::Find(std::string_view key, std::uint32_t hash) const
{
    if (m_slots.empty())
        return {};
    const std::uint32_t bit = hash >> 16;
    if (!(m_filter[bit / 64] & (std::uint64_t{1} << (bit % 64))))
        return {};
    // The table is at most half full, so an empty slot exists and the probe ends even for an
    // absent key.
    for (std::uint32_t i = hash & m_mask;; i = (i + 1) & m_mask) {
        const Slot& slot = m_slots[i];
        if (slot.valueCount == 0)
            return {};
        if (slot.hash != hash || slot.keyLength != key.size())
            continue;
        const std::int32_t* values = m_packed.data() + slot.offset;
        const auto* keyBytes = reinterpret_cast<const char*>(values + slot.valueCount);
        // An empty key has no bytes to compare, so a matching hash and length are enough.
        if (key.empty() || std::memcmp(keyBytes, key.data(), key.size()) == 0)
            return {values, slot.valueCount};
    }
}
