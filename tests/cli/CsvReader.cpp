/*
 * Parses the whole text with one cursor. Records reads fields until a record ends at CR LF, and
 * Field reads one plain or quoted field. Any break in the format makes the whole result empty.
 * Empty text gives an empty list of records.
 */
#include "CsvReader.h"

namespace {

class CCsvParser
{
public:
    // Holds only a reference, so the text must outlive the parser; ReadCsv uses it within one
    // expression.
    explicit CCsvParser(const std::string& text) : m_text(text) {}

    std::optional<std::vector<std::vector<std::string>>> Records()
    {
        std::vector<std::vector<std::string>> records;
        while (m_pos < m_text.size()) {
            std::vector<std::string> record;
            for (;;) {
                auto field = Field();
                if (!field)
                    return std::nullopt;
                record.push_back(std::move(*field));
                if (Take(','))
                    continue;
                // A CR without an LF after it, or any other byte, ends the parse as a failure.
                if (Take('\r') && Take('\n'))
                    break;
                return std::nullopt;
            }
            records.push_back(std::move(record));
        }
        return records;
    }

private:
    bool Take(char c)
    {
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }

    std::optional<std::string> Field()
    {
        std::string field;
        if (!Take('"')) {
            // Stops before a comma or CR and returns what it read, which may be empty, as in the
            // last field of "a," followed by CR LF.
            while (m_pos < m_text.size() && m_text[m_pos] != ',' && m_text[m_pos] != '\r') {
                if (m_text[m_pos] == '"' || m_text[m_pos] == '\n')
                    return std::nullopt;
                field += m_text[m_pos++];
            }
            return field;
        }
        for (;;) {
            if (m_pos >= m_text.size())
                return std::nullopt; // the closing quote is missing
            const char c = m_text[m_pos++];
            // Inside quotes a doubled quote gives one, a single quote closes the field, and
            // commas, CR and LF are kept.
            if (c != '"')
                field += c;
            else if (Take('"'))
                field += '"';
            else
                return field;
        }
    }

    const std::string& m_text;
    std::size_t m_pos = 0;
};

} // namespace

std::optional<std::vector<std::vector<std::string>>> ReadCsv(const std::string& text)
{
    return CCsvParser(text).Records();
}
