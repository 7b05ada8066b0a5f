/*
 * Turns the argument words into a CommandLine that holds an action (run, help, version or usage
 * error) and the filled CliOptions. CArgumentReader walks the words once, sending each word that
 * looks like an option through ReadOptionName, a lookup in the OPTIONS table and Apply, and
 * collecting the rest as positionals. A single cursor, m_next, is shared by the loop and by
 * ReadOption, which moves it past a value given as the next word. The first error or a help or
 * version request ends the walk at once. Only a run still pending at the end has its two
 * positionals and its option combinations checked.
 */
#include "cli/CommandLine.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <utility>

namespace {

// Identifies each option for the switch in Apply, so a long name and its short form lead to the
// same case.
enum class OptionId {
    Level, Copies, Format, Synonyms, Keyword,
    Header, Middle, Footer, HeaderBelowTitle, Block,
    Ignore, NoTitleIgnore, Seed, Quiet, Help, Version,
    Report, SpintaxInput, NoFitCheck, FitMargin, LanguageModel,
};

// One row of OPTIONS: takesValue decides whether ReadOption wants a value, attached or in the next
// word, or refuses one.
struct KnownOption
{
    const char* longName;
    char shortName; // 0: long form only
    bool takesValue;
    OptionId id;
};

// Searched from the top by FindLong and FindShort, so the first matching row wins. Each short
// letter appears at most once. HelpText repeats these names by hand and must be kept in step.
constexpr KnownOption OPTIONS[] = {
    {"level", 'l', true, OptionId::Level},
    {"copies", 'c', true, OptionId::Copies},
    {"format", 'f', true, OptionId::Format},
    {"synonyms", 's', true, OptionId::Synonyms},
    {"keyword", 'k', true, OptionId::Keyword},
    {"header", 0, true, OptionId::Header},
    {"middle", 0, true, OptionId::Middle},
    {"footer", 0, true, OptionId::Footer},
    {"header-below-title", 0, false, OptionId::HeaderBelowTitle},
    {"block", 0, true, OptionId::Block},
    {"ignore", 0, true, OptionId::Ignore},
    {"no-title-ignore", 0, false, OptionId::NoTitleIgnore},
    {"seed", 0, true, OptionId::Seed},
    {"quiet", 'q', false, OptionId::Quiet},
    {"report", 0, true, OptionId::Report},
    {"spintax-input", 0, false, OptionId::SpintaxInput},
    {"no-fit-check", 0, false, OptionId::NoFitCheck},
    {"fit-margin", 0, true, OptionId::FitMargin},
    {"language-model", 0, true, OptionId::LanguageModel},
    {"help", 'h', false, OptionId::Help},
    {"version", 0, false, OptionId::Version},
};

// The name arrives without its leading "--" and must match exactly: "--lev" or "--LEVEL" is
// unknown, and so is a bare "--=x", whose name is empty.
const KnownOption* FindLong(const std::string& name)
{
    for (const auto& known : OPTIONS) {
        if (name == known.longName)
            return &known;
    }
    return nullptr;
}

const KnownOption* FindShort(char name)
{
    // Rows with shortName 0 are skipped, so an argument whose second byte is NUL matches no
    // long-only option.
    for (const auto& known : OPTIONS) {
        if (known.shortName != 0 && known.shortName == name)
            return &known;
    }
    return nullptr;
}

// Decimal digits only, no sign, no spaces, at most max.
std::optional<std::uint64_t> ParseWholeNumber(const std::string& text, std::uint64_t max)
{
    // An empty text is rejected here, so "--level=" fails like any other non-number.
    if (text.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // Leading zeros are accepted ("007" gives 7). Because the callers' max is at most
        // 4294967295 and is checked after every digit, value*10+9 stays far inside 64 bits. With
        // max 5, "12" fails at the second digit.
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > max)
            return std::nullopt;
    }
    return value;
}

// One option as typed: "--level=3", "--level 3", "-l 3" or "-l3".
struct TypedOption
{
    // Null when the name matches no row, or when short flags were run together.
    const KnownOption* known = nullptr;
    std::string shownName;             // as the user wrote it, without any value
    // Set only when the value was written in the same word. "--level=" gives an empty string,
    // which is not the same as no value.
    std::optional<std::string> attachedValue;
};

// The argument is known to start with '-' and to have at least two bytes, because Read routes
// shorter words and the bare "--" elsewhere.
TypedOption ReadOptionName(const std::string& arg)
{
    TypedOption typed;
    if (arg.starts_with("--")) {
        // Only the first '=' splits: "--keyword=a=b" gives the value "a=b".
        const auto equals = arg.find('=');
        typed.shownName = arg.substr(0, equals);
        typed.known = FindLong(typed.shownName.substr(2));
        if (equals != std::string::npos)
            typed.attachedValue = arg.substr(equals + 1);
        return typed;
    }
    // A short option's name is its first two bytes: "-l3" gives "-l" and the value "3". An unknown
    // "-x5" is reported as '-x'.
    typed.shownName = arg.substr(0, 2);
    typed.known = FindShort(arg[1]);
    if (arg.size() > 2) {
        // A flag such as -q followed by more letters is not taken as a value, so ReadOption never
        // gets to report "takes no value" for it.
        if (typed.known && !typed.known->takesValue) {
            // Short flags are not bundled ("-qh"): the whole word is unknown.
            typed.shownName = arg;
            typed.known = nullptr;
        } else {
            typed.attachedValue = arg.substr(2);
        }
    }
    return typed;
}

class CArgumentReader
{
public:
    explicit CArgumentReader(const std::vector<std::string>& args)
        : m_args(args)
    {
    }

    // Meant to be called once: it sets m_next back to zero but keeps m_positionals and m_result,
    // and it moves m_result out.
    CommandLine Read()
    {
        bool optionsEnded = false;
        for (m_next = 0; m_next < m_args.size();) {
            const std::string& arg = m_args[m_next++];
            // A lone "-" and every word after "--" count as positionals, so a file named "-x" can
            // be given after "--".
            if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
                m_positionals.push_back(arg);
            } else if (arg == "--") {
                optionsEnded = true;
            } else if (!ReadOption(arg) || m_result.action != CommandLine::Action::Run) {
                return std::move(m_result);
            }
        }
        TakePositionals();
        if (m_result.action == CommandLine::Action::Run)
            CheckCombinations();
        return std::move(m_result);
    }

private:
    // The reason is one line: a control byte the user typed (a line feed
    // in an option name) is shown as \xNN.
    bool Fail(const std::string& error)
    {
        // Always returns false, so a caller can write "return Fail(...)". A later call replaces
        // the earlier message.
        m_result.action = CommandLine::Action::UsageError;
        m_result.error.clear();
        for (const char c : error) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || byte == 0x7F) {
                char escaped[8];
                // A line feed becomes "\x0A": four characters and the NUL fit in the 8-byte
                // buffer.
                std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
                m_result.error += escaped;
            } else {
                m_result.error += c;
            }
        }
        return false;
    }

    bool ReadOption(const std::string& arg)
    {
        TypedOption typed = ReadOptionName(arg);
        if (!typed.known)
            return Fail("unknown option '" + typed.shownName + "'");
        if (!typed.known->takesValue) {
            if (typed.attachedValue)
                return Fail("option '" + typed.shownName + "' takes no value");
            return Apply(*typed.known, typed.shownName, std::string());
        }
        if (typed.attachedValue)
            return Apply(*typed.known, typed.shownName, *typed.attachedValue);
        // The next word is taken even when it begins with '-', so "--keyword -x" sets the keyword
        // to "-x".
        if (m_next >= m_args.size())
            return Fail("option '" + typed.shownName + "' needs a value");
        return Apply(*typed.known, typed.shownName, m_args[m_next++]);
    }

    bool ApplyNumber(const std::string& option, const std::string& value, std::uint64_t min, std::uint64_t max,
                     std::uint64_t& out)
    {
        const auto number = ParseWholeNumber(value, max);
        // The minimum is checked after the parse: "0" for --copies passes ParseWholeNumber but
        // fails here, and the message names the whole range.
        if (!number || *number < min) {
            return Fail(option + ": '" + value + "' is not a whole number from " + std::to_string(min) + " to " +
                        std::to_string(max));
        }
        out = *number;
        return true;
    }

    bool Apply(const KnownOption& known, const std::string& option, const std::string& value)
    {
        // Options that take one value keep the last one given; --ignore and --block add to lists.
        CliOptions& options = m_result.options;
        std::uint64_t number = 0;
        switch (known.id) {
        case OptionId::Level:
            if (!ApplyNumber(option, value, 0, 5, number))
                return false;
            options.level = static_cast<int>(number);
            return true;
        case OptionId::Copies:
            if (!ApplyNumber(option, value, 1, 50, number))
                return false;
            options.copies = static_cast<int>(number);
            return true;
        case OptionId::Seed:
            if (!ApplyNumber(option, value, 0, std::numeric_limits<std::uint32_t>::max(), number))
                return false;
            options.seed = static_cast<std::uint32_t>(number);
            return true;
        case OptionId::Format:
            if (value != "txt" && value != "htm" && value != "php" && value != "spintax")
                return Fail(option + ": '" + value + "' is not one of txt, htm, php, spintax");
            options.format = value;
            return true;
        case OptionId::Synonyms:
            if (value.empty())
                return Fail(option + ": the file name is empty");
            options.synonymFile = value;
            return true;
        case OptionId::Keyword:
            options.keyword = CommandLine::ToCrLf(value);
            return true;
        case OptionId::Header:
            // The flag is set even for an empty TEXT; per the help text the paragraph is then
            // generated from templates.
            options.header = true;
            options.headerText = CommandLine::ToCrLf(value);
            return true;
        case OptionId::Middle:
            options.middle = true;
            options.middleText = CommandLine::ToCrLf(value);
            return true;
        case OptionId::Footer:
            options.footer = true;
            options.footerText = CommandLine::ToCrLf(value);
            return true;
        case OptionId::HeaderBelowTitle:
            options.headerBelowTitle = true;
            return true;
        case OptionId::Block:
            return AddBlock(option, value);
        case OptionId::Ignore:
            options.ignoreWords.push_back(value);
            return true;
        case OptionId::NoTitleIgnore:
            options.titleIgnore = false;
            return true;
        case OptionId::Quiet:
            options.quiet = true;
            return true;
        case OptionId::Report:
            if (value.empty())
                return Fail(option + ": the file name is empty");
            options.reportFile = value;
            return true;
        case OptionId::SpintaxInput:
            options.spintaxInput = true;
            return true;
        case OptionId::NoFitCheck:
            options.fitCheck = false;
            return true;
        case OptionId::FitMargin:
            return ApplyMargin(option, value);
        case OptionId::LanguageModel:
            if (value.empty())
                return Fail(option + ": the file name is empty");
            options.languageModel = value;
            return true;
        case OptionId::Help:
            m_result.action = CommandLine::Action::Help;
            return true;
        case OptionId::Version:
            m_result.action = CommandLine::Action::Version;
            return true;
        }
        // Reached only for an id outside the enumerators, since every case above returns.
        return Fail("unknown option '" + option + "'");
    }

    // A decimal number from 0 to 100, written with a point whatever the locale.
    bool ApplyMargin(const std::string& option, const std::string& value)
    {
        double margin = -1;
        const char* end = value.data() + value.size();
        // The fixed format rejects an exponent: "1e2" stops at the 'e', leaves ptr short of end
        // and fails. A leading minus parses but fails the range test.
        const auto parsed = std::from_chars(value.data(), end, margin, std::chars_format::fixed);
        // The negated range test also rejects a NaN, which fails both comparisons.
        if (value.empty() || parsed.ec != std::errc() || parsed.ptr != end || !(margin >= 0 && margin <= 100))
            return Fail(option + ": '" + value + "' is not a number from 0 to 100 (such as 1.5)");
        m_result.options.fitMargin = margin;
        return true;
    }

    bool AddBlock(const std::string& option, const std::string& value)
    {
        auto& blocks = m_result.options.blocks;
        // An empty block is dropped without counting toward the limit and without an error.
        if (value.empty())
            return true;
        // Checked before the push, so a list that is already full fails on the next non-empty
        // block and keeps its earlier blocks.
        if (blocks.size() >= static_cast<std::size_t>(MAX_TEXT_BLOCKS))
            return Fail(option + ": at most " + std::to_string(MAX_TEXT_BLOCKS) + " text blocks");
        blocks.push_back(CommandLine::ToCrLf(value));
        return true;
    }

    // Choices that each stand but not together.
    void CheckCombinations()
    {
        const CliOptions& options = m_result.options;
        // Runs only while the action is still Run, so a positional error found first is the one
        // reported.
        if (!options.reportFile.empty() && options.format == "spintax")
            Fail("--report cannot be used with --format spintax: no copy is rewritten");
    }

    void TakePositionals()
    {
        // Exactly two positionals are required; with three or more, only the third is named in the
        // message.
        if (m_positionals.empty()) {
            Fail("missing INPUT and OUTPUT_DIR");
        } else if (m_positionals.size() == 1) {
            Fail("missing OUTPUT_DIR");
        } else if (m_positionals.size() > 2) {
            Fail("unexpected argument '" + m_positionals[2] + "'");
        } else {
            m_result.options.input = m_positionals[0];
            m_result.options.outputDir = m_positionals[1];
        }
    }

    // A reference only: the vector must outlive the reader, which Parse ensures by reading inside
    // one expression.
    const std::vector<std::string>& m_args;
    std::size_t m_next = 0;
    std::vector<std::string> m_positionals;
    CommandLine m_result;
};

} // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args)
{
    return CArgumentReader(args).Read();
}

// Adds a CR before every LF that lacks one: "a\nb" becomes "a\r\nb", "\n\n" becomes "\r\n\r\n",
// while "\r\n" and a lone CR stay as they are.
std::string CommandLine::ToCrLf(const std::string& text)
{
    std::string converted;
    // Only a lower bound: each added CR can grow the string past this size.
    converted.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            converted += '\r';
        converted += text[i];
    }
    return converted;
}

std::string CommandLine::VersionText()
{
    // Ends with a line feed, like HelpText, so the caller can print either as it is.
    return std::string("quillmere-cli ") + QUILLMERE_VERSION + "\n";
}

std::string CommandLine::HelpText()
{
    // Static text that must be kept in step by hand with OPTIONS and with the ranges checked in
    // Apply, ApplyMargin and AddBlock.
    return "Usage: quillmere-cli [OPTIONS] INPUT OUTPUT_DIR\n"
           "Rewrites articles by replacing randomly chosen words with synonyms.\n"
           "\n"
           "INPUT is an article, or a folder whose *.txt files (letter case ignored,\n"
           "no subfolders) are processed in name order. OUTPUT_DIR is created when\n"
           "missing; each output takes the input's name with its last three\n"
           "characters replaced by the format (news.txt -> news.htm).\n"
           "\n"
           "  -l, --level N           replace level 0..5 (default 1)\n"
           "  -c, --copies N          copies per input 1..50 (default 1); with two or\n"
           "                          more, outputs are named \"news (copy #k).htm\"\n"
           "  -f, --format F          txt, htm, php or spintax (default txt); spintax\n"
           "                          writes one \"news.spintax.txt\" per input, every\n"
           "                          word the rewriting may replace as {word|synonym|...}\n"
           "                          (level and copies do not apply)\n"
           "  -s, --synonyms FILE     synonym file (default: the built-in list)\n"
           "  -k, --keyword TEXT      keyword for generated paragraphs\n"
           "      --header TEXT       add a header paragraph; an empty or blank TEXT\n"
           "                          is generated from templates for each input\n"
           "      --middle TEXT       likewise, a paragraph in the middle\n"
           "      --footer TEXT       likewise, a paragraph at the end\n"
           "      --header-below-title  place the header after the first line\n"
           "      --block TEXT        a text block spread through the article;\n"
           "                          repeatable, at most 5\n"
           "      --ignore WORD       never replace WORD; repeatable\n"
           "      --no-title-ignore   do not protect the words of the inputs' first lines\n"
           "      --seed N            0..4294967295: same inputs and seed give the same\n"
           "                          outputs\n"
           "      --spintax-input     the inputs hold alternatives {a|b|c}, nested or\n"
           "                          not: each copy is rewritten from a choice of its\n"
           "                          own (\\{ \\| \\} \\\\ stand for a plain {, |, } and \\)\n"
           "      --no-fit-check      replace words without asking the language model\n"
           "                          whether the replacement fits its sentence\n"
           "      --fit-margin M      how much less likely a sentence may become with a\n"
           "                          replacement, as a power of ten (default 1.0: ten\n"
           "                          times less likely; 0: no less likely)\n"
           "      --language-model FILE  the n-gram model of the fit check, ARPA or\n"
           "                          binary (default: the installed\n"
           "                          /usr/share/pocketsphinx/model/en-us/en-us.lm.bin)\n"
           "      --report FILE       write the figures of every copy to FILE as CSV\n"
           "                          (words, changed words, resemblance to the input\n"
           "                          and to the other copies) and a summary line on\n"
           "                          standard error\n"
           "  -q, --quiet             no progress bar, no summary line\n"
           "  -h, --help              show this help and exit\n"
           "      --version           show the version and exit\n"
           "\n"
           "In every TEXT a line feed becomes CR LF. The results are listed on\n"
           "standard output. Exit status: 0 every input done, 1 at least one input\n"
           "failed, 2 usage error.\n";
}
