#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// An immutable map from byte strings to short lists of numbers, laid out
// flat (open addressing over one array of slots, keys and values packed in
// one buffer) so that a lookup touches two or three cache lines. Built once
// from a full set of entries; callers rebuild it after their data changes.
class CWordIndex
{
public:
    // Collects entries for the next Build; values of one key keep the order
    // in which they were added.
    void Add(std::string_view key, std::int32_t value);
    // Lays out the added entries; the index answers lookups from here on.
    void Build();
    void Clear();

    std::span<const std::int32_t> Find(std::string_view key) const { return Find(key, Hash(key)); }
    // The same, for a key whose Hash the caller has already computed.
    std::span<const std::int32_t> Find(std::string_view key, std::uint32_t hash) const;
    bool Contains(std::string_view key) const { return !Find(key).empty(); }

    static std::uint32_t Hash(std::string_view key);

private:
    struct Slot
    {
        std::uint32_t hash = 0;
        std::uint32_t offset = 0; // where the entry's values start in m_packed, in int32 units
        std::uint32_t keyLength = 0;
        std::uint32_t valueCount = 0; // 0: an empty slot
    };

    // An entry added for the next Build; the keys lie one after another in
    // m_pendingKeys, so that a list of half a million words costs a few
    // megabytes until it is laid out.
    struct Pending
    {
        std::uint32_t keyOffset = 0;
        std::uint32_t keyLength = 0;
        std::int32_t value = 0;
    };

    std::string_view PendingKey(const Pending& entry) const
    {
        return std::string_view(m_pendingKeys).substr(entry.keyOffset, entry.keyLength);
    }

    std::string m_pendingKeys;
    std::vector<Pending> m_pending;
    // One bit per hash bucket of a few kilobytes: most words of an article
    // are in no index, and the filter answers for them without touching the
    // slots.
    static constexpr std::uint32_t FILTER_BITS = 1u << 16;
    std::vector<std::uint64_t> m_filter;
    std::vector<Slot> m_slots;
    std::vector<std::int32_t> m_packed; // per entry: its values, then its key bytes
    std::uint32_t m_mask = 0;
};
