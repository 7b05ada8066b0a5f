/*
 * Checks CommandLine::Parse against tables. Each accepted argument list must give Action::Run and
 * options equal to Defaults() after its case's change. Each refused list must give
 * Action::UsageError with a given fragment in the reason. Further tests cover help and version,
 * which need no operands, and ToCrLf, which the text options use for their values.
 */
#include "cli/CommandLine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// The options of "INPUT OUTPUT_DIR" with nothing else given.
CliOptions Defaults()
{
    // Every accepted case is written as a change to these options, so a field a case leaves alone
    // must stay at its default.
    CliOptions options;
    options.input = "in";
    options.outputDir = "out";
    return options;
}

struct AcceptedCase
{
    const char* what;
    Args args;
    // Whole options are compared, so an empty lambda also checks that no other field was set.
    std::function<void(CliOptions&)> expect; // applied to Defaults()
};

// Values keep what was typed, except the text options, whose lone LFs become CR LF. An empty
// --block is dropped rather than counted, so five filled blocks pass even with empty ones beside
// them.
const std::vector<AcceptedCase> ACCEPTED = {
    {"defaults", {"in", "out"}, [](CliOptions&) {}},
    {"long option, separate value", {"--level", "3", "in", "out"}, [](CliOptions& o) { o.level = 3; }},
    {"long option, attached value", {"--level=0", "in", "out"}, [](CliOptions& o) { o.level = 0; }},
    {"short option, separate value", {"-l", "5", "in", "out"}, [](CliOptions& o) { o.level = 5; }},
    {"short option, attached value", {"-l4", "in", "out"}, [](CliOptions& o) { o.level = 4; }},
    {"options after the operands", {"in", "out", "-c", "50"}, [](CliOptions& o) { o.copies = 50; }},
    {"leading zeros", {"-c", "007", "in", "out"}, [](CliOptions& o) { o.copies = 7; }},
    {"format", {"-f", "php", "in", "out"}, [](CliOptions& o) { o.format = "php"; }},
    {"synonym file", {"--synonyms=list.txt", "in", "out"}, [](CliOptions& o) { o.synonymFile = "list.txt"; }},
    {"seed 0", {"--seed", "0", "in", "out"}, [](CliOptions& o) { o.seed = 0u; }},
    {"largest seed", {"--seed=4294967295", "in", "out"}, [](CliOptions& o) { o.seed = 4294967295u; }},
    {"keyword gets CR LF", {"-k", "a\nb", "in", "out"}, [](CliOptions& o) { o.keyword = "a\r\nb"; }},
    {"empty header switches it on",
     {"--header", "", "in", "out"},
     [](CliOptions& o) {
         o.header = true;
         o.headerText = "";
     }},
    {"header value may start with a dash",
     {"--header", "-- news --", "in", "out"},
     [](CliOptions& o) {
         // The word after --header is taken as its value even when it starts with a dash.
         o.header = true;
         o.headerText = "-- news --";
     }},
    {"middle and footer",
     {"--middle=M\n", "--footer", "F\r\nG", "in", "out"},
     [](CliOptions& o) {
         o.middle = true;
         o.middleText = "M\r\n";
         o.footer = true;
         o.footerText = "F\r\nG";
     }},
    {"header below title", {"--header-below-title", "in", "out"}, [](CliOptions& o) { o.headerBelowTitle = true; }},
    {"empty blocks take no entry",
     {"--block", "", "--block", "one", "--block=", "--block", "two\nlines", "in", "out"},
     [](CliOptions& o) { o.blocks = {"one", "two\r\nlines"}; }},
    {"five blocks and empty ones beside them",
     {"--block=1", "--block=2", "--block=3", "--block=", "--block=4", "--block=5", "--block=", "in", "out"},
     [](CliOptions& o) { o.blocks = {"1", "2", "3", "4", "5"}; }},
    {"ignore words kept as typed, in order",
     {"--ignore", "Garden", "--ignore=x", "in", "out"},
     [](CliOptions& o) { o.ignoreWords = {"Garden", "x"}; }},
    {"no title ignore", {"--no-title-ignore", "in", "out"}, [](CliOptions& o) { o.titleIgnore = false; }},
    {"quiet", {"-q", "in", "out", "--quiet"}, [](CliOptions& o) { o.quiet = true; }},
    {"report", {"--report", "figures.csv", "in", "out"}, [](CliOptions& o) { o.reportFile = "figures.csv"; }},
    {"spintax in and out",
     {"--spintax-input", "-f", "spintax", "in", "out"},
     [](CliOptions& o) {
         o.spintaxInput = true;
         o.format = "spintax";
     }},
    {"fit check off", {"--no-fit-check", "in", "out"}, [](CliOptions& o) { o.fitCheck = false; }},
    {"fit margin", {"--fit-margin", "0.5", "in", "out"}, [](CliOptions& o) { o.fitMargin = 0.5; }},
    {"fit margin 0", {"--fit-margin=0", "in", "out"}, [](CliOptions& o) { o.fitMargin = 0; }},
    {"fit margin 100", {"--fit-margin=100.0", "in", "out"}, [](CliOptions& o) { o.fitMargin = 100; }},
    {"language model", {"--language-model", "big.arpa", "in", "out"}, [](CliOptions& o) { o.languageModel = "big.arpa"; }},
    {"double dash ends the options",
     {"--", "-in", "--out"},
     [](CliOptions& o) {
         // After "--", words starting with a dash are operands.
         o.input = "-in";
         o.outputDir = "--out";
     }},
    {"a lone dash is an operand",
     {"-", "out"},
     [](CliOptions& o) { o.input = "-"; }},
};

TEST(CommandLine, AcceptedArgumentsGiveTheirOptions)
{
    for (const auto& c : ACCEPTED) {
        // Names the case in any failure report, since the args alone do not show which rule
        // failed.
        SCOPED_TRACE(c.what);
        const CommandLine line = CommandLine::Parse(c.args);
        // ASSERT stops at the first list that is not accepted and prints the parser's reason.
        ASSERT_EQ(line.action, CommandLine::Action::Run) << line.error;
        CliOptions expected = Defaults();
        c.expect(expected);
        EXPECT_EQ(line.options, expected);
    }
}

struct RefusedCase
{
    Args args;
    // Only a fragment of the reason: most cases name just the option and the quoted value, leaving
    // the fixed wording to one case per option.
    const char* errorHolds;
};

// Numbers must be plain digits in range: a leading space, a sign, a trailing letter, an empty
// value or one past the largest all fail, as 4294967296 is one above the largest seed 4294967295.
// Formats match case as typed, short options do not combine, and the fit margin takes no comma,
// exponent or nan.
const std::vector<RefusedCase> REFUSED = {
    {{}, "missing INPUT"},
    {{"in"}, "missing OUTPUT_DIR"},
    {{"in", "out", "more"}, "unexpected argument 'more'"},
    {{"--bogus", "in", "out"}, "unknown option '--bogus'"},
    {{"--bogus=1", "in", "out"}, "unknown option '--bogus'"},
    {{"-x", "in", "out"}, "unknown option '-x'"},
    {{"-qh", "in", "out"}, "unknown option '-qh'"},
    {{"--Level", "1", "in", "out"}, "unknown option '--Level'"},
    {{"--level", "6", "in", "out"}, "--level: '6' is not a whole number from 0 to 5"},
    {{"-l", "-1", "in", "out"}, "-l: '-1'"},
    {{"--level=", "in", "out"}, "--level: ''"},
    {{"--level=2x", "in", "out"}, "--level: '2x'"},
    {{"--level", " 2", "in", "out"}, "--level: ' 2'"},
    {{"--level", "+2", "in", "out"}, "--level: '+2'"},
    {{"-c", "0", "in", "out"}, "-c: '0' is not a whole number from 1 to 50"},
    {{"--copies=51", "in", "out"}, "--copies: '51'"},
    {{"--copies=99999999999999999999999", "in", "out"}, "--copies"},
    {{"--seed", "4294967296", "in", "out"}, "--seed: '4294967296' is not a whole number from 0 to 4294967295"},
    {{"--seed", "1.5", "in", "out"}, "--seed: '1.5'"},
    {{"-f", "html", "in", "out"}, "-f: 'html' is not one of txt, htm, php"},
    {{"--format=TXT", "in", "out"}, "--format: 'TXT'"},
    {{"--synonyms=", "in", "out"}, "--synonyms"},
    {{"--report=", "in", "out"}, "--report: the file name is empty"},
    {{"--report", "r.csv", "-f", "spintax", "in", "out"}, "--report cannot be used with --format spintax"},
    {{"--spintax-input=1", "in", "out"}, "option '--spintax-input' takes no value"},
    {{"--fit-margin", "-1", "in", "out"}, "--fit-margin: '-1' is not a number from 0 to 100"},
    {{"--fit-margin", "101", "in", "out"}, "--fit-margin: '101'"},
    {{"--fit-margin", "1,5", "in", "out"}, "--fit-margin: '1,5'"},
    {{"--fit-margin", "1e1", "in", "out"}, "--fit-margin: '1e1'"},
    {{"--fit-margin", "nan", "in", "out"}, "--fit-margin: 'nan'"},
    {{"--fit-margin=", "in", "out"}, "--fit-margin: ''"},
    {{"--no-fit-check=1", "in", "out"}, "option '--no-fit-check' takes no value"},
    {{"--language-model=", "in", "out"}, "--language-model: the file name is empty"},
    {{"--quiet=yes", "in", "out"}, "option '--quiet' takes no value"},
    {{"in", "out", "--level"}, "option '--level' needs a value"},
    {{"in", "out", "-k"}, "option '-k' needs a value"},
    {{"--block=1", "--block=2", "--block=3", "--block=4", "--block=5", "--block=6", "in", "out"},
     "--block: at most 5 text blocks"},
    // The reason stays one line whatever was typed.
    {{"--\nlevel", "in", "out"}, "unknown option '--\\x0Alevel'"},
    {{"-f", "h\r\ntm", "in", "out"}, "-f: 'h\\x0D\\x0Atm'"},
};

TEST(CommandLine, RefusedArgumentsNameTheirFault)
{
    for (const auto& c : REFUSED) {
        const CommandLine line = CommandLine::Parse(c.args);
        // The fragment labels the trace because the first case has no arguments to show.
        SCOPED_TRACE(c.errorHolds);
        // EXPECT rather than ASSERT, so every refused case is checked in one run.
        EXPECT_EQ(line.action, CommandLine::Action::UsageError);
        EXPECT_NE(line.error.find(c.errorHolds), std::string::npos) << line.error;
    }
}

TEST(CommandLine, HelpAndVersionNeedNoOperands)
{
    // Help and version end the reading at once, so operands and later words do not matter, while a
    // fault found before them still wins.
    const struct
    {
        Args args;
        CommandLine::Action action;
    } cases[] = {
        {{"--help"}, CommandLine::Action::Help},
        {{"-h", "in"}, CommandLine::Action::Help},
        {{"in", "out", "--version"}, CommandLine::Action::Version},
        // The first word that ends the reading decides.
        {{"--version", "--bogus"}, CommandLine::Action::Version},
        {{"--bogus", "--help"}, CommandLine::Action::UsageError},
    };
    for (const auto& c : cases) {
        // Every case has at least one word, so front() always has one to show.
        SCOPED_TRACE(c.args.front());
        EXPECT_EQ(CommandLine::Parse(c.args).action, c.action);
    }
    // The version text is the program name, a space, the built QUILLMERE_VERSION and one LF.
    EXPECT_EQ(CommandLine::VersionText(), std::string("quillmere-cli ") + QUILLMERE_VERSION + "\n");
}

TEST(CommandLine, LoneLineFeedsBecomeCrLf)
{
    // Only an LF with no CR right before it gains one: in the fifth case the LF already follows a
    // CR and the lone CR is left, so nothing changes.
    const struct
    {
        std::string typed;
        std::string stored;
    } cases[] = {
        {"", ""},
        {"\n", "\r\n"},
        {"a\nb\n\nc", "a\r\nb\r\n\r\nc"},
        {"a\r\nb", "a\r\nb"},
        {"a\r\r\nb\rc", "a\r\r\nb\rc"},
        {"\r\n\n", "\r\n\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommandLine::ToCrLf(c.typed), c.stored);
}

} // namespace
