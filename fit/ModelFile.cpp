/*
 * Checks a language-model file for soundness without keeping any of it. Check reads content that
 * starts with the trie header as the binary form and anything else as ARPA text. Both checkers
 * walk the content front to back and return a Verdict: accepted, or refused with a reason that
 * names what did not hold. The binary check reads the order, the counts, the weight tables, the
 * word records and the bit-packed layers, and checks each layer against the successor positions of
 * the one before. The ARPA check numbers the 1-gram words and checks each higher order for repeats
 * and for prefixes missing from the order below. Both insist on the words <s> and </s>.
 */
#include "fit/ModelFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr std::string_view TRIE_HEADER = "Trie Language Model";
constexpr int MIN_ORDER = 2;
constexpr int MAX_ORDER = 5;
// The reader keeps word numbers and n-gram positions in 25 bits.
constexpr std::uint32_t MAX_COUNT = (1u << 25) - 1;
// The binary form's weights are 16-bit numbers into tables of this size.
constexpr std::uint32_t QUANT_16 = 1;
constexpr std::size_t QUANT_TABLE_FLOATS = 1u << 16;
// The longest order's entries carry 16 weight bits and every lower layer carries 32, as the layer
// setup in CheckBinaryTrie picks.
constexpr unsigned QUANT_PROB_BITS = 16;
constexpr unsigned QUANT_PROB_BACKOFF_BITS = 32;

ModelFile::Verdict Refused(ModelFile::Form form, std::string reason)
{
    return {false, form, std::move(reason)};
}

ModelFile::Verdict Accepted(ModelFile::Form form)
{
    return {true, form, {}};
}

bool HasSentenceMarkers(const std::vector<std::string_view>& words)
{
    return std::find(words.begin(), words.end(), "<s>") != words.end() &&
           std::find(words.begin(), words.end(), "</s>") != words.end();
}

// --- the binary trie form ------------------------------------------------------

// The bits needed to write the numbers 0..maxValue.
unsigned RequiredBits(std::uint32_t maxValue)
{
    // Counts the shifts until the value runs out. For example, 5 (binary 101) needs 3 bits, 8
    // needs 4 and 0 needs none.
    unsigned bits = 0;
    while (maxValue != 0) {
        ++bits;
        maxValue >>= 1;
    }
    return bits;
}

// Reads the file front to back; every read says whether the bytes were there.
class CByteReader
{
public:
    explicit CByteReader(std::string_view bytes)
        : m_bytes(bytes)
    {
    }

    bool Take(std::size_t count, std::string_view& out)
    {
        // The remainder is compared with count rather than adding count to m_pos, so a huge count
        // cannot wrap around. m_pos never passes the end, so the subtraction stays in range.
        if (count > m_bytes.size() - m_pos)
            return false;
        out = m_bytes.substr(m_pos, count);
        m_pos += count;
        return true;
    }

    template <typename T>
    bool Read(T& value)
    {
        std::string_view raw;
        if (!Take(sizeof(T), raw))
            return false;
        // memcpy copies the bytes in host order and needs no alignment, since the data may sit at
        // any offset in the file.
        std::memcpy(&value, raw.data(), sizeof(T));
        return true;
    }

    std::size_t Left() const { return m_bytes.size() - m_pos; }

private:
    std::string_view m_bytes;
    std::size_t m_pos = 0;
};

// One layer of the trie (the n-grams of one order above 1), packed in bits:
// each entry is a word number, its weights, and for all but the longest
// order the position of its first successor in the next layer.
struct TrieLayer
{
    std::string_view bytes;
    std::uint32_t entries = 0; // plus one closing entry for the successor positions
    unsigned wordBits = 0;
    unsigned weightBits = 0;
    unsigned nextBits = 0; // 0 for the longest order

    unsigned EntryBits() const { return wordBits + weightBits + nextBits; }
    // Holds entries + 1 entries of EntryBits bits, rounded up to whole bytes, plus 8 spare bytes.
    // For example, 10 entries of 20 bits take (11 * 20 + 7) / 8 = 28 bytes, so 36 in all.
    std::size_t Size() const { return ((std::size_t{1} + entries) * EntryBits() + 7) / 8 + 8; }

    std::uint32_t ReadBits(std::uint64_t bitOffset, unsigned bits) const
    {
        std::uint64_t word = 0;
        // Loads the 8 bytes from the byte that holds the first bit. For example, bit offset 13
        // starts in byte 1, and the shift below drops its 5 lower bits.
        std::memcpy(&word, bytes.data() + bitOffset / 8, sizeof(word)); // Size() leaves 8 bytes of room
        word >>= bitOffset % 8;
        // The mask keeps the low `bits` bits; for bits = 3 it is binary 111.
        return static_cast<std::uint32_t>(word & ((std::uint64_t{1} << bits) - 1));
    }
    std::uint32_t Word(std::uint32_t entry) const { return ReadBits(std::uint64_t{entry} * EntryBits(), wordBits); }
    std::uint32_t Next(std::uint32_t entry) const
    {
        // The successor position sits after the word and weight fields of the same entry.
        return ReadBits(std::uint64_t{entry} * EntryBits() + wordBits + weightBits, nextBits);
    }
};

// The entries the parents reach must name words of the model, and their
// successor positions must climb from 0 and stay within the next layer. (The
// words within a parent's successors are meant to be in rising order; the
// reader's search stays inside the range even where they are not, and real
// models have a few such slips, so their order is not checked.)
std::string CheckLayer(const TrieLayer& layer, const std::vector<std::uint32_t>& parentNext, std::uint32_t vocabulary,
                       std::uint32_t nextCount, std::vector<std::uint32_t>& next, int order)
{
    // parentNext.back() is the parents' closing position, so every entry below it is reached by
    // some parent.
    for (std::uint32_t entry = 0; entry < parentNext.back(); ++entry) {
        if (layer.Word(entry) >= vocabulary)
            return "a " + std::to_string(order) + "-gram names a word the model does not hold";
    }
    // Cleared first so that the longest order, which has no successors, hands back an empty list.
    next.clear();
    if (layer.nextBits == 0)
        return {};
    // Only the entries the parents reach are ever read (a converter may leave
    // unreached ones at the end), each with the one after it.
    const std::uint32_t reached = parentNext.back();
    next.reserve(std::size_t{reached} + 1);
    // For example, positions 0, 2, 2, 5 pass with nextCount 5, because an entry may have no
    // successors. Positions 0, 3, 1 fail because they fall, and 0, 6 fails because it passes
    // nextCount.
    for (std::uint32_t entry = 0; entry <= reached; ++entry) {
        const std::uint32_t position = layer.Next(entry);
        if ((entry == 0 && position != 0) || (!next.empty() && position < next.back()) || position > nextCount)
            return "the " + std::to_string(order) + "-grams point outside the model";
        next.push_back(position);
    }
    return {};
}

ModelFile::Verdict CheckBinaryTrie(std::string_view content)
{
    using ModelFile::Form;
    constexpr Form form = Form::BinaryTrie;
    // Check only sends content that starts with the header, so skipping it here cannot cut into
    // the data.
    CByteReader reader(content.substr(TRIE_HEADER.size()));
    std::uint8_t order = 0;
    if (!reader.Read(order))
        return Refused(form, "the file ends after its header");
    if (order < MIN_ORDER || order > MAX_ORDER)
        return Refused(form, "a model of order " + std::to_string(order) + " is not read (2 to 5 are)");
    std::vector<std::uint32_t> counts(order);
    for (auto& count : counts) {
        if (!reader.Read(count))
            return Refused(form, "the file ends inside its counts");
        // Each count must lie between 1 and MAX_COUNT. A count of 0 would leave a layer with
        // nothing to index.
        if (count == 0 || count > MAX_COUNT)
            return Refused(form, "an n-gram count of " + std::to_string(count) + " is out of range");
    }
    std::uint32_t quantisation = 0;
    if (!reader.Read(quantisation) || quantisation != QUANT_16)
        return Refused(form, "its weights are not stored in the 16-bit form this reader takes");
    // For example, order 3 gives 3 tables, or 196608 floats. Each one is read only to see that it
    // is finite.
    const std::size_t tables = static_cast<std::size_t>(order - 2) * 2 + 1;
    for (std::size_t t = 0; t < tables * QUANT_TABLE_FLOATS; ++t) {
        float weight = 0;
        if (!reader.Read(weight))
            return Refused(form, "the file ends inside its weight tables");
        if (!std::isfinite(weight))
            return Refused(form, "a weight is not a number");
    }

    const std::uint32_t vocabulary = counts[0];
    std::vector<std::uint32_t> next;
    next.reserve(std::size_t{vocabulary} + 1);
    // Reads vocabulary + 1 word records, the last being the closing one. Each first-successor
    // position must start at 0, never fall and stay within the 2-gram count. next then holds the
    // parent positions for the 2-gram layer.
    for (std::uint32_t w = 0; w <= vocabulary; ++w) {
        float probability = 0;
        float backoff = 0;
        std::uint32_t first = 0;
        if (!reader.Read(probability) || !reader.Read(backoff) || !reader.Read(first))
            return Refused(form, "the file ends inside its words' weights");
        if (!std::isfinite(probability) || !std::isfinite(backoff))
            return Refused(form, "a weight is not a number");
        if ((w == 0 && first != 0) || (!next.empty() && first < next.back()) || first > counts[1])
            return Refused(form, "the words point outside the model");
        next.push_back(first);
    }

    std::vector<TrieLayer> layers;
    for (int i = 1; i < order; ++i) {
        TrieLayer layer;
        layer.entries = counts[static_cast<std::size_t>(i)];
        // Every layer sizes its word field from the vocabulary count, so all of its word numbers
        // share one width.
        layer.wordBits = RequiredBits(vocabulary);
        const bool longest = i == order - 1;
        layer.weightBits = longest ? QUANT_PROB_BITS : QUANT_PROB_BACKOFF_BITS;
        // The positions run up to and including the next layer's count, so the closing value also
        // fits in nextBits.
        layer.nextBits = longest ? 0 : RequiredBits(counts[static_cast<std::size_t>(i) + 1]);
        // Take refuses when fewer than Size() bytes remain, which also guarantees ReadBits its 8
        // spare bytes.
        if (!reader.Take(layer.Size(), layer.bytes))
            return Refused(form, "the file ends inside its " + std::to_string(i + 1) + "-grams");
        layers.push_back(layer);
    }
    std::vector<std::uint32_t> layerNext;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // The longest layer gets 0, but its nextBits is 0 as well, so CheckLayer returns before
        // using it.
        const std::uint32_t nextCount = i + 2 < counts.size() ? counts[i + 2] : 0;
        const std::string problem =
            CheckLayer(layers[i], next, vocabulary, nextCount, layerNext, static_cast<int>(i) + 2);
        if (!problem.empty())
            return Refused(form, problem);
        // This layer's successor positions become the parent positions for checking the next
        // layer.
        next.swap(layerNext);
    }

    std::int32_t wordBytes = 0;
    // The length is signed, so zero and negative values are refused before the cast to size_t
    // could turn them into a huge count.
    if (!reader.Read(wordBytes) || wordBytes <= 0)
        return Refused(form, "the file ends before its words");
    std::string_view text;
    if (!reader.Take(static_cast<std::size_t>(wordBytes), text))
        return Refused(form, "the file ends inside its words");
    if (reader.Left() != 0)
        return Refused(form, "the file goes on after its words");
    // wordBytes > 0 makes text non-empty, so back() is valid. A closing NUL together with exactly
    // vocabulary NULs splits the text into exactly vocabulary words.
    if (text.back() != '\0' || static_cast<std::uint32_t>(std::count(text.begin(), text.end(), '\0')) != vocabulary)
        return Refused(form, "its list of words does not match its count");
    std::vector<std::string_view> words;
    // Each find succeeds because the last byte is a NUL, so end is never npos.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\0', start);
        words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (!HasSentenceMarkers(words))
        return Refused(form, "it has no sentence start and end (<s>, </s>)");
    return Accepted(form);
}

// --- the ARPA text form ----------------------------------------------------------

bool IsBlank(std::string_view line)
{
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

std::vector<std::string_view> Fields(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t pos = 0;
    while (true) {
        pos = line.find_first_not_of(" \t\r", pos);
        if (pos == std::string_view::npos)
            return fields;
        // find_first_of gives npos for the last field, and min turns that into the line's end.
        const std::size_t end = std::min(line.find_first_of(" \t\r", pos), line.size());
        fields.push_back(line.substr(pos, end - pos));
        pos = end;
    }
}

bool ParseNumber(std::string_view text, double& value)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole field must be consumed and the value must be finite: "1.5x", "inf" and "nan" are
    // all refused.
    return result.ec == std::errc() && result.ptr == end && std::isfinite(value);
}

class CLineReader
{
public:
    explicit CLineReader(std::string_view text)
        : m_text(text)
    {
    }

    bool Next(std::string_view& line)
    {
        if (m_pos >= m_text.size())
            return false;
        // Lines end at '\n', and a trailing '\r' stays in the line, where Fields and IsBlank treat
        // it as blank space. After a final '\n', m_pos equals the size, so no extra empty line is
        // returned.
        const std::size_t end = std::min(m_text.find('\n', m_pos), m_text.size());
        line = m_text.substr(m_pos, end - m_pos);
        m_pos = end + 1;
        // Counts every line returned, blank ones included, so Where names the line read last,
        // counting from 1.
        ++m_nLine;
        return true;
    }
    // The next line that is not blank.
    bool NextFilled(std::string_view& line)
    {
        while (Next(line)) {
            if (!IsBlank(line))
                return true;
        }
        return false;
    }
    std::string Where() const { return "line " + std::to_string(m_nLine); }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
    std::size_t m_nLine = 0;
};

std::string Trimmed(std::string_view line)
{
    // Joins the fields with single spaces, so "  ngram   2=40 \r" compares as "ngram 2=40".
    const auto fields = Fields(line);
    std::string joined;
    for (const auto& field : fields)
        joined += (joined.empty() ? "" : " ") + std::string(field);
    return joined;
}

// The n-grams of one order as word numbers, n to an n-gram, sorted so that
// repeated n-grams and missing prefixes can be found.
class CGramTable
{
public:
    explicit CGramTable(std::size_t n)
        : m_n(n)
    {
    }

    // The n-grams sit flat in m_ids, n word numbers after another, and Gram(k) views row k.
    void Reserve(std::size_t grams) { m_ids.reserve(grams * m_n); }
    void Add(const std::vector<std::uint32_t>& gram) { m_ids.insert(m_ids.end(), gram.begin(), gram.end()); }
    std::size_t Size() const { return m_ids.size() / m_n; }

    void Sort()
    {
        // std::sort cannot move n-wide rows of a flat array, so it sorts row indexes by the rows
        // they point at and then rebuilds the array in that order.
        std::vector<std::uint32_t> order(Size());
        for (std::uint32_t k = 0; k < order.size(); ++k)
            order[k] = k;
        std::sort(order.begin(), order.end(), [this](std::uint32_t a, std::uint32_t b) { return Less(Gram(a), Gram(b)); });
        std::vector<std::uint32_t> sorted;
        sorted.reserve(m_ids.size());
        for (const std::uint32_t k : order)
            sorted.insert(sorted.end(), Gram(k).begin(), Gram(k).end());
        m_ids.swap(sorted);
    }

    bool HasRepeats() const
    {
        for (std::size_t k = 1; k < Size(); ++k) {
            // After Sort, equal n-grams lie next to each other, so comparing neighbours finds any
            // repeat.
            if (std::equal(Gram(k).begin(), Gram(k).end(), Gram(k - 1).begin()))
                return true;
        }
        return false;
    }

    // Whether every n-gram's first n - 1 words are an n-gram of shorter.
    bool PrefixesAreIn(const CGramTable& shorter) const
    {
        for (std::size_t k = 0; k < Size(); ++k) {
            // For example, the 3-gram (4, 7, 2) must find (4, 7) in the 2-gram table.
            if (!shorter.Contains(Gram(k).first(m_n - 1)))
                return false;
        }
        return true;
    }

private:
    std::span<const std::uint32_t> Gram(std::size_t k) const { return {m_ids.data() + k * m_n, m_n}; }

    static bool Less(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b)
    {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
    }

    bool Contains(std::span<const std::uint32_t> gram) const
    {
        // A lower-bound binary search, which needs shorter to be sorted; previous is always a
        // table that Sort has already run on.
        std::size_t low = 0;
        std::size_t high = Size();
        while (low < high) {
            const std::size_t mid = (low + high) / 2;
            if (Less(Gram(mid), gram))
                low = mid + 1;
            else
                high = mid;
        }
        return low < Size() && std::equal(gram.begin(), gram.end(), Gram(low).begin());
    }

    std::size_t m_n;
    std::vector<std::uint32_t> m_ids;
};

ModelFile::Verdict CheckArpa(std::string_view content)
{
    using ModelFile::Form;
    constexpr Form form = Form::Arpa;
    CLineReader lines(content);
    std::string_view line;
    do {
        if (!lines.Next(line))
            return Refused(form, "it is neither a binary model nor an ARPA model (no \\data\\ line)");
    } while (Trimmed(line) != "\\data\\");

    std::vector<std::uint32_t> counts;
    while (lines.NextFilled(line)) {
        const std::string entry = Trimmed(line);
        // The first filled line that does not start with "ngram " ends the counts. It stays in
        // line and must be the 1-grams header.
        if (!entry.starts_with("ngram "))
            break;
        const std::size_t equals = entry.find('=');
        unsigned order = 0;
        std::uint32_t count = 0;
        // In "ngram 3=1000", the order is read from after the six characters of "ngram " up to
        // '=', and the count after it. Each must use up its whole span, so "ngram 3x=5" is
        // refused.
        const auto orderEnd = entry.data() + (equals == std::string::npos ? entry.size() : equals);
        if (equals == std::string::npos ||
            std::from_chars(entry.data() + 6, orderEnd, order).ptr != orderEnd ||
            std::from_chars(entry.data() + equals + 1, entry.data() + entry.size(), count).ptr !=
                entry.data() + entry.size())
            return Refused(form, lines.Where() + ": a count is not written as \"ngram N=COUNT\"");
        if (order != counts.size() + 1)
            return Refused(form, lines.Where() + ": the counts are not in order 1, 2, 3, ...");
        // Only the 1-gram count must be non-zero; a higher order may list no n-grams.
        if (count > MAX_COUNT || (order == 1 && count == 0))
            return Refused(form, lines.Where() + ": an n-gram count of " + std::to_string(count) + " is out of range");
        counts.push_back(count);
    }
    const int order = static_cast<int>(counts.size());
    if (order < MIN_ORDER || order > MAX_ORDER)
        return Refused(form, "a model of order " + std::to_string(order) + " is not read (2 to 5 are)");

    std::unordered_map<std::string_view, std::uint32_t> vocabulary;
    std::vector<std::string_view> words;
    // Each order's n-grams as word numbers, to find repeated ones and
    // n-grams whose first words are not an n-gram themselves.
    CGramTable previous(1);
    for (int n = 1; n <= order; ++n) {
        // line holds this order's header: for n = 1 it comes from the counts loop, and after that
        // from the read at the end of the order before.
        if (Trimmed(line) != "\\" + std::to_string(n) + "-grams:")
            return Refused(form, lines.Where() + ": \\" + std::to_string(n) + "-grams: is missing");
        CGramTable grams(static_cast<std::size_t>(n));
        grams.Reserve(counts[static_cast<std::size_t>(n) - 1]);
        std::vector<std::uint32_t> gram;
        for (std::uint32_t k = 0; k < counts[static_cast<std::size_t>(n) - 1]; ++k) {
            if (!lines.NextFilled(line))
                return Refused(form, "the file ends inside the " + std::to_string(n) + "-grams");
            const auto fields = Fields(line);
            // A line holds a weight and n words, or, below the highest order, a backoff weight
            // after them. For example, "-1.2 the cat -0.3" is a 2-gram of a 3-gram model with 4
            // fields.
            const bool withBackoff = fields.size() == static_cast<std::size_t>(n) + 2 && n < order;
            if (fields.size() != static_cast<std::size_t>(n) + 1 && !withBackoff)
                return Refused(form, lines.Where() + ": a " + std::to_string(n) + "-gram line has " +
                                         std::to_string(fields.size()) + " fields");
            double number = 0;
            // Both weights go into the same variable and are dropped; only whether they parse
            // matters.
            if (!ParseNumber(fields[0], number) || (withBackoff && !ParseNumber(fields.back(), number)))
                return Refused(form, lines.Where() + ": a weight is not a number");
            gram.clear();
            for (int w = 1; w <= n; ++w) {
                const std::string_view word = fields[static_cast<std::size_t>(w)];
                // Numbers each 1-gram word in file order and refuses a second sighting, so for n =
                // 1 the lookup below always finds the word.
                if (n == 1) {
                    if (!vocabulary.emplace(word, static_cast<std::uint32_t>(words.size())).second)
                        return Refused(form, lines.Where() + ": the word \"" + std::string(word) + "\" comes twice");
                    words.push_back(word);
                }
                const auto found = vocabulary.find(word);
                if (found == vocabulary.end())
                    return Refused(form, lines.Where() + ": the word \"" + std::string(word) + "\" is not a 1-gram");
                gram.push_back(found->second);
            }
            grams.Add(gram);
        }
        // Sorting comes before both checks, and the sorted table is what previous keeps for the
        // next order's prefix search.
        grams.Sort();
        if (grams.HasRepeats())
            return Refused(form, "a " + std::to_string(n) + "-gram comes twice");
        if (n > 1 && !grams.PrefixesAreIn(previous))
            return Refused(form, "a " + std::to_string(n) + "-gram's first words are not a " +
                                     std::to_string(n - 1) + "-gram");
        previous = std::move(grams);
        if (!lines.NextFilled(line))
            return Refused(form, "the file ends without \\end\\");
    }
    // With more n-gram lines than the count, the line read here is a leftover n-gram rather than
    // \end\.
    if (Trimmed(line) != "\\end\\")
        return Refused(form, lines.Where() + ": more lines than the counts say");
    if (!HasSentenceMarkers(words))
        return Refused(form, "it has no sentence start and end (<s>, </s>)");
    return Accepted(form);
}

} // namespace

namespace ModelFile {

Verdict Check(std::string_view content)
{
    if (content.starts_with(TRIE_HEADER))
        return CheckBinaryTrie(content);
    return CheckArpa(content);
}

} // namespace ModelFile
