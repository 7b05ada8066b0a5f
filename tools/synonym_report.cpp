// synonym_report: measures a synonym list against a folder of articles.
//
//   synonym_report [--list FILE] [--sample N] [--level L] [--seed S]
//                  [--no-fit-check] [--fit-margin M] [--language-model FILE] CORPUS_DIR
//
// CORPUS_DIR is one half of the evaluation corpus: tools/corpus/tuning (read
// and sampled while the list is curated) or tools/corpus/held-out (measured
// only; see tools/synonyms/README.md).
//
// For every *.txt article of CORPUS_DIR (sorted by name) it loads and
// tokenizes the article the way the engine does and counts the word tokens,
// the known ones (the words of the replacement candidates, phrases found in
// the text included) and the fitting ones (the words of the candidates with
// a member that fits their sentence, by the fit check as quillmere-cli makes
// it). It prints those per article, the coverage over the whole corpus, the
// share of articles with more than 100 known words and the shape of the
// list, including format checks of its data file.
//
// With --sample N it also runs the engine's replacement pass on each article
// at level L (3 unless given), collects every word the pass changed with its
// sentence before and after, and prints N of them drawn at random, numbered,
// for a reader to rate. --seed S makes the run reproducible: the engine's tick
// is fixed to S before the list and the processor are made, and S also seeds
// the draw of the sample.

#include "base/TickClock.h"
#include "engine/ArticleProcessor.h"
#include "fit/FitCheck.h"
#include "fit/SphinxLanguageModel.h"
#include "synonyms/DefaultSynonyms.h"
#include "synonyms/SynonymGroup.h"
#include "synonyms/SynonymList.h"
#include "text/ExceptionList.h"
#include "text/IndefiniteArticle.h"
#include "text/WordToken.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Options
{
    std::string listFile; // empty: the built-in list
    int sample = 0;
    int level = 3;
    bool haveSeed = false;
    std::uint32_t seed = 0;
    bool fitCheck = true;
    double fitMargin = CFitCheck::DEFAULT_MARGIN;
    std::string languageModel = CSphinxLanguageModel::DEFAULT_PATH;
    std::string corpusDir;
};

void PrintUsage(std::ostream& out)
{
    out << "usage: synonym_report [--list FILE] [--sample N] [--level L] [--seed S]\n"
           "                      [--no-fit-check] [--fit-margin M] [--language-model FILE] CORPUS_DIR\n"
           "  CORPUS_DIR    a folder of *.txt articles: tools/corpus/tuning to curate the list,\n"
           "                tools/corpus/held-out to measure it\n"
           "  --list FILE   measure FILE instead of the built-in list\n"
           "  --sample N    draw N replacements for reading\n"
           "  --level L     replacement level 0..5 for the sample (default 3)\n"
           "  --seed S      fix the engine's tick and the sample draw to S\n"
           "  --no-fit-check           replace without the fit check\n"
           "  --fit-margin M           the fit check's margin (default 1.0)\n"
           "  --language-model FILE    the fit check's model (default: the installed one)\n";
}

std::optional<unsigned long> ParseNumber(const std::string& text)
{
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 10)
        return std::nullopt;
    const unsigned long long value = std::stoull(text);
    if (value > 0xFFFFFFFFull)
        return std::nullopt;
    return static_cast<unsigned long>(value);
}

// Returns false (after printing why) when the arguments are not usable.
bool ParseArguments(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            PrintUsage(std::cout);
            std::exit(0);
        }
        if (arg == "--no-fit-check") {
            options.fitCheck = false;
            continue;
        }
        const bool takesValue = arg == "--list" || arg == "--sample" || arg == "--level" || arg == "--seed" ||
                                arg == "--fit-margin" || arg == "--language-model";
        if (takesValue) {
            if (i + 1 >= argc) {
                std::cerr << "synonym_report: " << arg << " needs a value\n";
                return false;
            }
            const std::string value = argv[++i];
            if (arg == "--list") {
                options.listFile = value;
                continue;
            }
            if (arg == "--language-model") {
                options.languageModel = value;
                continue;
            }
            if (arg == "--fit-margin") {
                char* end = nullptr;
                options.fitMargin = std::strtod(value.c_str(), &end);
                if (value.empty() || *end != '\0' || !(options.fitMargin >= 0)) {
                    std::cerr << "synonym_report: --fit-margin wants a number from 0 up, not \"" << value << "\"\n";
                    return false;
                }
                continue;
            }
            const auto number = ParseNumber(value);
            if (!number) {
                std::cerr << "synonym_report: " << arg << " wants a whole number, not \"" << value << "\"\n";
                return false;
            }
            if (arg == "--sample") {
                if (*number > 1000000) {
                    std::cerr << "synonym_report: --sample is too large\n";
                    return false;
                }
                options.sample = static_cast<int>(*number);
            } else if (arg == "--level") {
                if (*number > 5) {
                    std::cerr << "synonym_report: --level must be 0..5\n";
                    return false;
                }
                options.level = static_cast<int>(*number);
            } else {
                options.haveSeed = true;
                options.seed = static_cast<std::uint32_t>(*number);
            }
            continue;
        }
        if (arg.size() > 1 && arg[0] == '-') {
            std::cerr << "synonym_report: unknown option " << arg << "\n";
            return false;
        }
        if (!options.corpusDir.empty()) {
            std::cerr << "synonym_report: only one corpus folder, please\n";
            return false;
        }
        options.corpusDir = arg;
    }
    if (options.corpusDir.empty()) {
        std::cerr << "synonym_report: no corpus folder given\n";
        return false;
    }
    return true;
}

std::string Percent(long long part, long long whole)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f%%", whole > 0 ? 100.0 * static_cast<double>(part) / whole : 0.0);
    return buffer;
}

std::string Fixed(double value, int decimals)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

// --- the list's shape --------------------------------------------------------

// Whether the tokenizer splits a word at this byte (the space aside).
bool IsTokenizerSeparator(char c)
{
    switch (c) {
    case '.': case '!': case '?': case ',': case ':': case ';':
    case '*': case '(': case ')': case '-': case '+': case '/': case '%':
    case '"': case '\\': case '|':
        return true;
    default:
        return false;
    }
}

bool IsLowerCaseAscii(std::string_view text)
{
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F || (c >= 'A' && c <= 'Z'))
            return false;
    }
    return true;
}

std::vector<std::string_view> SplitMembers(std::string_view line)
{
    std::vector<std::string_view> members;
    std::size_t start = 0;
    for (;;) {
        const auto slash = line.find('/', start);
        members.push_back(line.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos)
            break;
        start = slash + 1;
    }
    return members;
}

// Checks of the data file's bytes, line by line as the format has them.
struct FormatChecks
{
    long long bytes = 0;
    int lines = 0;
    int loneCr = 0;            // CR not followed by LF
    int loneLf = 0;            // LF not preceded by CR
    bool endsWithLineEnd = false;
    int emptyLines = 0;
    int emptyMembers = 0;      // "//" inside a line
    int slashAtEnds = 0;       // lines starting or ending with "/"
    int strayBlanks = 0;       // members with leading, trailing or double spaces
    int repeatedMembers = 0;   // lines naming a member twice (the loader drops the repeat)
    int notLowerAscii = 0;     // lines with a byte outside lower-case printable ASCII
    std::vector<int> notLowerAsciiLines;
};

FormatChecks CheckFormat(std::string_view data)
{
    FormatChecks checks;
    checks.bytes = static_cast<long long>(data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (data[i] == '\r' && (i + 1 >= data.size() || data[i + 1] != '\n'))
            ++checks.loneCr;
        if (data[i] == '\n' && (i == 0 || data[i - 1] != '\r'))
            ++checks.loneLf;
    }
    checks.endsWithLineEnd = !data.empty() && (data.back() == '\n' || data.back() == '\r');

    std::string_view rest = data;
    if (checks.endsWithLineEnd) {
        // The line end after the last line is reported on its own; do not
        // count an extra empty line for it.
        while (!rest.empty() && (rest.back() == '\n' || rest.back() == '\r'))
            rest.remove_suffix(1);
    }
    if (data.empty())
        return checks;
    std::size_t start = 0;
    for (;;) {
        const auto end = rest.find("\r\n", start);
        const std::string_view line = rest.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        ++checks.lines;
        if (line.empty()) {
            ++checks.emptyLines;
        } else {
            if (line.front() == '/' || line.back() == '/')
                ++checks.slashAtEnds;
            const auto members = SplitMembers(line);
            std::set<std::string_view> seen;
            bool repeated = false;
            for (std::size_t k = 0; k < members.size(); ++k) {
                const std::string_view member = members[k];
                const bool atEnd = k == 0 || k + 1 == members.size();
                if (member.empty() && !atEnd)
                    ++checks.emptyMembers;
                if (!member.empty() && (member.front() == ' ' || member.back() == ' ' ||
                                        member.find("  ") != std::string_view::npos))
                    ++checks.strayBlanks;
                if (!member.empty() && !seen.insert(member).second)
                    repeated = true;
            }
            if (repeated)
                ++checks.repeatedMembers;
            if (!IsLowerCaseAscii(line)) {
                ++checks.notLowerAscii;
                checks.notLowerAsciiLines.push_back(checks.lines);
            }
        }
        if (end == std::string_view::npos)
            break;
        start = end + 2;
    }
    return checks;
}

void PrintShape(const CSynonymList& list, std::string_view data)
{
    std::cout << "\nList shape\n";
    const int groups = list.GetCount();
    std::vector<int> sizes;
    long long members = 0;
    int phrases = 0;
    int splitMembers = 0;
    std::set<std::string> distinctMembers;
    std::map<std::string, int> heads;
    int groupsNotLower = 0;
    for (int g = 0; g < groups; ++g) {
        const CSynonymGroup* group = list.GetGroup(g);
        sizes.push_back(group->GetMemberCount());
        members += group->GetMemberCount();
        bool lower = true;
        for (const auto& member : group->GetMembers()) {
            distinctMembers.insert(member);
            if (member.find(' ') != std::string::npos)
                ++phrases;
            if (std::any_of(member.begin(), member.end(), IsTokenizerSeparator))
                ++splitMembers;
            if (!IsLowerCaseAscii(member))
                lower = false;
        }
        if (!lower)
            ++groupsNotLower;
        ++heads[group->GetHeadWord()];
    }
    std::sort(sizes.begin(), sizes.end());
    double median = 0;
    if (!sizes.empty()) {
        const std::size_t n = sizes.size();
        median = n % 2 ? sizes[n / 2] : (sizes[n / 2 - 1] + sizes[n / 2]) / 2.0;
    }
    int sharedHeads = 0;
    int groupsUnderSharedHeads = 0;
    for (const auto& [head, count] : heads) {
        if (count >= 2) {
            ++sharedHeads;
            groupsUnderSharedHeads += count;
        }
    }

    std::cout << "  groups:                          " << groups << "\n";
    std::cout << "  members:                         " << members << " (" << distinctMembers.size()
              << " distinct)\n";
    if (groups > 0) {
        std::cout << "  members per group:               mean " << Fixed(static_cast<double>(members) / groups, 2)
                  << ", median " << Fixed(median, 1) << ", min " << sizes.front() << ", max " << sizes.back()
                  << "\n";
    }
    std::cout << "  phrase members (with a space):   " << phrases << "\n";
    std::cout << "  members with - . , etc. inside:  " << splitMembers
              << " (never matched: the tokenizer splits there)\n";
    std::cout << "  groups not all lower-case ASCII: " << groupsNotLower << " as loaded";

    const FormatChecks checks = CheckFormat(data);
    std::cout << ", " << checks.notLowerAscii << " in the file";
    if (!checks.notLowerAsciiLines.empty()) {
        std::cout << " (lines";
        for (std::size_t k = 0; k < checks.notLowerAsciiLines.size() && k < 10; ++k)
            std::cout << " " << checks.notLowerAsciiLines[k];
        if (checks.notLowerAsciiLines.size() > 10)
            std::cout << " ...";
        std::cout << ")";
    }
    std::cout << "\n";
    std::cout << "  head words heading 2+ groups:    " << sharedHeads << " (heading " << groupsUnderSharedHeads
              << " groups)\n";

    const auto verdict = [](bool ok) { return ok ? "ok" : "FAIL"; };
    std::cout << "\nData file format (" << checks.bytes << " bytes, " << checks.lines << " lines)\n";
    std::cout << "  CR LF between lines:             " << verdict(checks.loneCr == 0 && checks.loneLf == 0);
    if (checks.loneCr || checks.loneLf)
        std::cout << " (" << checks.loneCr << " lone CR, " << checks.loneLf << " lone LF)";
    std::cout << "\n";
    std::cout << "  no line end after the last line: " << verdict(!checks.endsWithLineEnd) << "\n";
    std::cout << "  no empty line:                   " << verdict(checks.emptyLines == 0);
    if (checks.emptyLines)
        std::cout << " (" << checks.emptyLines << ")";
    std::cout << "\n";
    std::cout << "  no empty member:                 " << verdict(checks.emptyMembers == 0);
    if (checks.emptyMembers)
        std::cout << " (" << checks.emptyMembers << ")";
    std::cout << "\n";
    std::cout << "  no \"/\" at a line's ends:         " << verdict(checks.slashAtEnds == 0);
    if (checks.slashAtEnds)
        std::cout << " (" << checks.slashAtEnds << " lines)";
    std::cout << "\n";
    std::cout << "  no stray spaces in members:      " << verdict(checks.strayBlanks == 0);
    if (checks.strayBlanks)
        std::cout << " (" << checks.strayBlanks << " members)";
    std::cout << "\n";
    std::cout << "  no member twice in a line:       " << verdict(checks.repeatedMembers == 0);
    if (checks.repeatedMembers)
        std::cout << " (" << checks.repeatedMembers << " lines)";
    std::cout << "\n";
    std::cout << "  lines = groups:                  " << verdict(checks.lines == groups) << "\n";
}

// --- the replacement sample --------------------------------------------------

struct Replacement
{
    std::string article;
    std::string oldWord;
    std::string newWord;
    std::string before;
    std::string after;
};

bool EndsSentence(const CWordToken& token)
{
    if (token.GetKind() == TOKEN_NEWLINE)
        return true;
    const std::string_view text = token.GetText();
    return token.GetKind() == TOKEN_PUNCT && (text == "." || text == "!" || text == "?");
}

// The tokens texts[first..last] rejoined as the writer does: words and
// symbols after a space unless they touched the token before, punctuation
// attached; the token at mark is shown as "[text]".
std::string JoinTokens(const CArticleProcessor& processor, const std::vector<std::string>& texts, int first, int last,
                       int mark)
{
    std::string out;
    for (int i = first; i <= last; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const CWordToken& token = *processor.GetToken(i);
        if (token.GetKind() == TOKEN_NEWLINE || texts[k].empty())
            continue;
        if (!out.empty() && token.GetKind() != TOKEN_PUNCT && !token.TouchesPrevious())
            out += ' ';
        if (i == mark)
            out += "[" + texts[k] + "]";
        else
            out += texts[k];
    }
    return out;
}

// The words that the replacement pass changed in one article.
void CollectChanges(const CArticleProcessor& processor, const std::vector<std::string>& original,
                    const std::string& article, std::vector<Replacement>& out)
{
    const int count = processor.GetTokenCount();
    std::vector<std::string> current(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        current[static_cast<std::size_t>(i)] = processor.GetToken(i)->GetText();
    for (int i = 0; i < count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const CWordToken& token = *processor.GetToken(i);
        if (token.GetKind() != TOKEN_WORD || token.IsPhraseTail())
            continue;
        // A phrase found in the text is one word: all its tokens as typed.
        std::string typed = original[k];
        for (int t = 1; t < token.GetPhraseTokens(); ++t)
            typed += " " + original[k + static_cast<std::size_t>(t)];
        if (processor.JoinedText(i, token.GetPhraseTokens()) == typed)
            continue;
        // An "a" that became "an" (or back) follows the word replaced after
        // it, which the sample shows in its sentence: it is not a replacement.
        if (IndefiniteArticle::IsArticle(original[k]) && IndefiniteArticle::IsArticle(current[k]))
            continue;
        int first = i;
        while (first > 0 && !EndsSentence(*processor.GetToken(first - 1)))
            --first;
        int last = i;
        while (last + 1 < count && !EndsSentence(*processor.GetToken(last)))
            ++last;
        if (last > i && processor.GetToken(last)->GetKind() == TOKEN_NEWLINE)
            --last;
        std::vector<std::string> before = original;
        for (int t = 1; t < token.GetPhraseTokens(); ++t)
            before[k + static_cast<std::size_t>(t)].clear();
        before[k] = typed;
        out.push_back({article, typed, current[k], JoinTokens(processor, before, first, last, i),
                       JoinTokens(processor, current, first, last, i)});
    }
}

// n distinct indices of 0..total-1, drawn with the generator, in ascending order.
std::vector<std::size_t> DrawIndices(std::size_t total, std::size_t n, std::mt19937& generator)
{
    std::vector<std::size_t> indices(total);
    for (std::size_t i = 0; i < total; ++i)
        indices[i] = i;
    n = std::min(n, total);
    // A partial Fisher-Yates shuffle with a plain modulo, so that the draw
    // does not depend on the standard library's distributions.
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = i + static_cast<std::size_t>(generator()) % (total - i);
        std::swap(indices[i], indices[j]);
    }
    indices.resize(n);
    std::sort(indices.begin(), indices.end());
    return indices;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseArguments(argc, argv, options)) {
        PrintUsage(std::cerr);
        return 2;
    }

    // Every generator of the engine is seeded from the tick when it is made:
    // fixing the tick before the list (its groups) and the processor exist
    // makes the whole run reproducible.
    if (!options.haveSeed)
        options.seed = TickClock::Now();
    const std::uint32_t seed = options.seed;
    TickClock::SetSource([seed] { return seed; });

    CSynonymList list;
    std::string listData;
    std::string listName;
    if (options.listFile.empty()) {
        list.LoadDefault();
        listData = std::string(DefaultSynonymData());
        listName = "built-in list";
    } else {
        // In the built-in list's form, marks and all.
        std::ifstream in(options.listFile, std::ios::binary);
        listData.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (listData.empty()) {
            std::cerr << "synonym_report: cannot read the list " << options.listFile << "\n";
            return 1;
        }
        list.LoadMarkedData(listData);
        listName = options.listFile;
    }

    std::vector<std::filesystem::path> articles;
    std::error_code error;
    for (std::filesystem::directory_iterator it(options.corpusDir, error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_regular_file() && it->path().extension() == ".txt")
            articles.push_back(it->path());
    }
    if (error) {
        std::cerr << "synonym_report: cannot read the folder " << options.corpusDir << ": " << error.message()
                  << "\n";
        return 1;
    }
    std::sort(articles.begin(), articles.end(),
              [](const auto& a, const auto& b) { return a.filename().string() < b.filename().string(); });
    if (articles.empty()) {
        std::cerr << "synonym_report: no *.txt article in " << options.corpusDir << "\n";
        return 1;
    }

    std::cout << "Synonym list: " << listName << " (" << list.GetCount() << " groups)\n";
    std::cout << "Corpus: " << options.corpusDir << " (" << articles.size() << " articles)\n";
    if (options.sample > 0)
        std::cout << "Sample: " << options.sample << " replacements at level " << options.level << ", seed "
                  << seed << "\n";
    std::cout << "\n";

    std::unique_ptr<CSphinxLanguageModel> model;
    std::optional<CFitCheck> check;
    if (options.fitCheck) {
        auto loaded = CSphinxLanguageModel::Load(options.languageModel);
        if (!loaded.model) {
            std::cerr << "synonym_report: cannot load the language model " << options.languageModel << ": "
                      << loaded.reason << "\n";
            return 1;
        }
        model = std::move(loaded.model);
        check.emplace(*model, options.fitMargin);
        std::cout << "Fit check: margin " << Fixed(options.fitMargin, 2) << ", model " << options.languageModel
                  << "\n\n";
    } else {
        std::cout << "Fit check: off\n\n";
    }

    // No keywords are protected: the sample shows the list as it is.
    CExceptionList ignoreList;
    CArticleProcessor processor(&list, &ignoreList);
    processor.SetFitCheck(check ? &*check : nullptr);

    long long totalWords = 0;
    long long totalKnown = 0;
    long long totalFitting = 0;
    int articlesOver100 = 0;
    int measured = 0;
    std::vector<Replacement> changes;
    long long attemptsMade = 0;
    int articlesChanged = 0;

    std::printf("%-28s %7s %7s %7s %7s %7s%s\n", "article", "words", "known", "known%", "fitting", "fit%",
                options.sample > 0 ? "  attempts  changed" : "");
    for (const auto& path : articles) {
        const std::string name = path.filename().string();
        processor.Clear();
        if (!processor.LoadArticle(path.string())) {
            std::printf("%-28s (cannot be read or is empty; left out)\n", name.c_str());
            continue;
        }
        processor.BuildCandidates();
        int words = 0;
        for (int i = 0; i < processor.GetTokenCount(); ++i) {
            if (processor.GetToken(i)->GetKind() == TOKEN_WORD)
                ++words;
        }
        // Word tokens of the candidates, and of those with a member that fits.
        int known = 0;
        for (int c = 0; c < processor.GetCandidateCount(); ++c)
            known += processor.GetToken(processor.GetCandidate(c))->GetPhraseTokens();
        int fitting = 0;
        for (const int first : processor.GetChangeableWords())
            fitting += processor.GetToken(first)->GetPhraseTokens();
        ++measured;
        totalWords += words;
        totalKnown += known;
        totalFitting += fitting;
        if (known > 100)
            ++articlesOver100;

        std::string sampleColumns;
        if (options.sample > 0) {
            std::vector<std::string> original(static_cast<std::size_t>(processor.GetTokenCount()));
            for (int i = 0; i < processor.GetTokenCount(); ++i)
                original[static_cast<std::size_t>(i)] = processor.GetToken(i)->GetText();
            const int attempts = CArticleProcessor::ReplacementAttempts(processor.GetChangeableCount(), options.level);
            processor.ReplaceAtLevel(options.level);
            attemptsMade += attempts;
            const std::size_t before = changes.size();
            CollectChanges(processor, original, name, changes);
            if (changes.size() > before)
                ++articlesChanged;
            char buffer[40];
            std::snprintf(buffer, sizeof buffer, "  %8d  %7zu", attempts, changes.size() - before);
            sampleColumns = buffer;
        }
        std::printf("%-28s %7d %7d %7s %7d %7s%s\n", name.c_str(), words, known, Percent(known, words).c_str(), fitting,
                    Percent(fitting, words).c_str(), sampleColumns.c_str());
    }

    std::cout << "\nTotals\n";
    std::cout << "  articles measured:               " << measured << "\n";
    std::cout << "  word tokens:                     " << totalWords << "\n";
    std::cout << "  known word tokens:               " << totalKnown << "\n";
    std::cout << "  coverage:                        " << Percent(totalKnown, totalWords) << "\n";
    std::cout << "  with a member that fits:         " << totalFitting << " (" << Percent(totalFitting, totalWords)
              << ")\n";
    std::cout << "  articles with > 100 known words: " << articlesOver100 << " of " << measured << " ("
              << Percent(articlesOver100, measured) << ")\n";

    PrintShape(list, listData);

    if (options.sample > 0) {
        std::cout << "\nReplacement sample\n";
        std::cout << "  attempts made: " << attemptsMade << ", words changed: " << changes.size() << "\n";
        std::cout << "  articles changed: " << articlesChanged << " of " << measured << " ("
                  << Percent(articlesChanged, measured) << ")\n";
        std::mt19937 generator(seed);
        const auto picked = DrawIndices(changes.size(), static_cast<std::size_t>(options.sample), generator);
        if (picked.size() < static_cast<std::size_t>(options.sample))
            std::cout << "  only " << picked.size() << " changed words to draw from\n";
        std::cout << "\n";
        int number = 0;
        for (const std::size_t index : picked) {
            const Replacement& r = changes[index];
            ++number;
            std::cout << number << ". " << r.article << ": [" << r.oldWord << " -> " << r.newWord << "]\n";
            std::cout << "   before: " << r.before << "\n";
            std::cout << "   after:  " << r.after << "\n\n";
        }
    }
    return 0;
}
