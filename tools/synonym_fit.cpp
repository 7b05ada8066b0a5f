// synonym_fit: the curator's view of a synonym list with the fit check.
//
//   synonym_fit uses [--list FILE] [--words W,W,...] [--max N] [--refused] [--fit-margin M]
//                    [--language-model FILE] CORPUS_DIR
//   synonym_fit rarity [--list FILE] [--bound B] [--language-model FILE]
//   synonym_fit rarity --pairs FILE [--bound B] [--language-model FILE]
//
// uses: every use of the list's words and phrases in the corpus (as the
// engine finds them; capitalised words inside a sentence and joined words
// left out, since the engine keeps them as typed), and for each member the
// word may become: how many of those uses the fit check and the article's
// style (a marked member's register and variety) let it into, how
// much rarer the member is than the word, and the uses it passes (with
// --refused also the ones it does not), the sentence shown with the member
// in place. Words come most frequent first.
//
// A list FILE is read in the built-in list's form: members may carry marks
// ("kids~i"), which apply as the engine applies them to the built-in list.
//
// rarity: every member a word of the list may become (the list as the
// engine reads it: each single word and phrase looked up, its replacements
// from the group it heads, else its first group), with the model's log10
// probability of the member and of the word on their own. A member more
// than B (default 1.0: ten times) rarer than the word is a fault, unless it
// is marked formal (it then only comes into plain articles); the exit
// status is 1 when there is one. With --pairs it rates the pairs of FILE
// instead, one "word -> member" a line, and prints each with its rarity.

#include "base/FileIo.h"
#include "engine/ArticleProcessor.h"
#include "fit/FitCheck.h"
#include "fit/SphinxLanguageModel.h"
#include "synonyms/SynonymGroup.h"
#include "synonyms/SynonymList.h"
#include "text/ArticleStyle.h"
#include "text/ExceptionList.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Options
{
    std::string mode;
    std::string listFile;
    std::set<std::string> words;
    int max = 8;
    bool refused = false;
    double margin = CFitCheck::DEFAULT_MARGIN;
    double bound = 1.0;
    std::string model = CSphinxLanguageModel::DEFAULT_PATH;
    std::string corpus;
    std::string pairs;
};

[[noreturn]] void Usage(const std::string& problem)
{
    if (!problem.empty())
        std::cerr << "synonym_fit: " << problem << "\n";
    std::cerr << "usage: synonym_fit uses [--list FILE] [--words W,W,...] [--max N] [--refused] [--fit-margin M]\n"
                 "                        [--language-model FILE] CORPUS_DIR\n"
                 "       synonym_fit rarity [--list FILE] [--bound B] [--language-model FILE]\n";
    std::exit(2);
}

Options Parse(int argc, char** argv)
{
    Options options;
    if (argc < 2)
        Usage("");
    options.mode = argv[1];
    if (options.mode != "uses" && options.mode != "rarity")
        Usage("unknown mode " + options.mode);
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                Usage(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--list") {
            options.listFile = value();
        } else if (arg == "--words") {
            std::stringstream list(value());
            for (std::string word; std::getline(list, word, ',');)
                options.words.insert(word);
        } else if (arg == "--max") {
            options.max = std::atoi(value().c_str());
        } else if (arg == "--refused") {
            options.refused = true;
        } else if (arg == "--fit-margin") {
            options.margin = std::atof(value().c_str());
        } else if (arg == "--bound") {
            options.bound = std::atof(value().c_str());
        } else if (arg == "--pairs") {
            options.pairs = value();
        } else if (arg == "--language-model") {
            options.model = value();
        } else if (!arg.empty() && arg[0] == '-') {
            Usage("unknown option " + arg);
        } else {
            options.corpus = arg;
        }
    }
    if (options.mode == "uses" && options.corpus.empty())
        Usage("no corpus folder");
    return options;
}

// How common a word or phrase is by the model: a word's log10 probability
// on its own; for a phrase, that of its rarest word (a phrase's own
// probability, word after word, is not comparable with one word's). Minus
// infinity when the model does not know a word of it.
double Log10OnItsOwn(const ILanguageModel& model, const std::string& text)
{
    double rarest = 0;
    std::stringstream words(text);
    for (std::string word; words >> word;) {
        const int id = model.WordId(word);
        if (id == ILanguageModel::UNKNOWN_WORD)
            return -std::numeric_limits<double>::infinity();
        rarest = std::min(rarest, model.Log10Prob(id, {}));
    }
    return rarest;
}

std::string Rarity(double word, double member)
{
    if (std::isinf(word) || std::isinf(member))
        return "rarity: unknown to the model";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "rarity %+.2f (member %.2f, word %.2f)", member - word, member, word);
    return buffer;
}

// One use of a word: where, and the sentence with each member in place.
struct Use
{
    std::string article;
    std::string sentence; // with the word in brackets, as typed
    std::map<std::string, std::pair<bool, std::string>> members; // fits, sentence with the member
};

struct WordUses
{
    std::string group;
    std::vector<std::string> members;
    std::vector<Use> uses;
};

bool EndsSentence(const CWordToken& token)
{
    const std::string_view text = token.GetText();
    return token.GetKind() == TOKEN_NEWLINE ||
           (token.GetKind() == TOKEN_PUNCT && (text == "." || text == "!" || text == "?"));
}

// The sentence around tokens [first, first + count), the word replaced by
// shown (in brackets).
std::string Sentence(const CArticleText& article, int first, int count, const std::string& shown)
{
    int from = first;
    while (from > 0 && !EndsSentence(*article.GetToken(from - 1)))
        --from;
    int to = first + count;
    while (to < article.GetTokenCount() && !EndsSentence(*article.GetToken(to - 1)))
        ++to;
    std::string out;
    for (int i = from; i < to; ++i) {
        const CWordToken& token = *article.GetToken(i);
        if (token.GetKind() == TOKEN_NEWLINE || (i > first && i < first + count))
            continue;
        const std::string text = i == first ? "[" + shown + "]" : std::string(token.GetText());
        if (text.empty())
            continue;
        if (!out.empty() && token.GetKind() != TOKEN_PUNCT && !token.TouchesPrevious())
            out += ' ';
        out += text;
    }
    return out;
}

int Uses(const Options& options, CSynonymList& list, const ILanguageModel& model)
{
    const CFitCheck check(model, options.margin);
    CExceptionList ignore;
    CArticleProcessor processor(&list, &ignore);
    processor.SetFitCheck(&check);
    std::vector<std::filesystem::path> articles;
    for (const auto& entry : std::filesystem::directory_iterator(options.corpus)) {
        if (entry.path().extension() == ".txt")
            articles.push_back(entry.path());
    }
    std::sort(articles.begin(), articles.end());
    std::map<std::string, WordUses> byWord;
    for (const auto& path : articles) {
        processor.Clear();
        if (!processor.LoadArticle(path.string()))
            continue;
        processor.BuildCandidates();
        for (int c = 0; c < processor.GetCandidateCount(); ++c) {
            const int first = processor.GetCandidate(c);
            const CWordToken& token = *processor.GetToken(first);
            if (token.IsKeptAsTyped())
                continue;
            const int count = token.GetPhraseTokens();
            const std::string typed = processor.JoinedText(first, count);
            std::string word = typed;
            for (char& ch : word)
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            if (!options.words.empty() && !options.words.count(word))
                continue;
            WordUses& uses = byWord[word];
            if (uses.group.empty()) {
                if (const CSynonymGroup* group = list.GetPickGroup(token))
                    uses.group = group->GetLine();
                for (const std::string_view member : list.OtherMembers(token, typed))
                    uses.members.emplace_back(member);
            }
            Use use{path.filename().string(), Sentence(processor, first, count, typed), {}};
            for (const std::string& member : uses.members) {
                const std::string cased = CWordToken::WithCaseOf(typed, member);
                use.members[member] = {processor.MemberFits(first, member), Sentence(processor, first, count, cased)};
            }
            uses.uses.push_back(std::move(use));
        }
    }
    std::vector<std::pair<std::string, const WordUses*>> order;
    for (const auto& [word, uses] : byWord)
        order.emplace_back(word, &uses);
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.second->uses.size() > b.second->uses.size(); });
    for (const auto& [word, uses] : order) {
        std::cout << "== " << word << ": " << uses->uses.size() << " uses; group " << uses->group << "\n";
        const double wordAlone = Log10OnItsOwn(model, word);
        for (const std::string& member : uses->members) {
            int passes = 0;
            for (const Use& use : uses->uses)
                passes += use.members.at(member).first ? 1 : 0;
            std::cout << "  -> " << member << ": fits " << passes << " of " << uses->uses.size() << ", "
                      << Rarity(wordAlone, Log10OnItsOwn(model, member)) << "\n";
            int shown = 0;
            for (const Use& use : uses->uses) {
                const auto& [fits, sentence] = use.members.at(member);
                if ((fits || options.refused) && shown < options.max) {
                    std::cout << "     " << (fits ? "fits   " : "refused") << "  " << use.article << ": " << sentence
                              << "\n";
                    ++shown;
                }
            }
        }
    }
    return 0;
}

int RarityOfPairs(const Options& options, const ILanguageModel& model)
{
    std::ifstream in(options.pairs);
    for (std::string line; std::getline(in, line);) {
        const std::size_t arrow = line.find(" -> ");
        if (arrow == std::string::npos)
            continue;
        std::string word = line.substr(0, arrow);
        std::string member = line.substr(arrow + 4);
        for (std::string* text : {&word, &member}) {
            for (char& ch : *text)
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        }
        std::cout << word << " -> " << member << "\t" << Rarity(Log10OnItsOwn(model, word), Log10OnItsOwn(model, member))
                  << "\n";
    }
    return 0;
}

int RarityCheck(const Options& options, CSynonymList& list, const ILanguageModel& model)
{
    if (!options.pairs.empty())
        return RarityOfPairs(options, model);
    int faults = 0;
    std::set<std::string> seen;
    for (int g = 0; g < list.GetCount(); ++g) {
        for (const std::string& word : list.GetGroup(g)->GetMembers()) {
            if (!seen.insert(word).second)
                continue;
            CWordToken token(word);
            if (list.CollectGroups(token, word, CWordIndex::Hash(word)) == 0)
                continue;
            const double wordAlone = Log10OnItsOwn(model, word);
            for (const std::string_view member : list.OtherMembers(token, word)) {
                // A formal member comes only into plain articles, where it may be rarer.
                if (list.MarksOf(member) & WordMark::FORMAL)
                    continue;
                const double memberAlone = Log10OnItsOwn(model, std::string(member));
                const bool unknown = std::isinf(wordAlone) || std::isinf(memberAlone);
                if (!unknown && memberAlone >= wordAlone - options.bound)
                    continue;
                if (unknown)
                    continue; // the fit check refuses it in every sentence anyway
                ++faults;
                std::cout << word << " -> " << member << ": " << Rarity(wordAlone, memberAlone) << "\n";
            }
        }
    }
    std::cout << faults << " member(s) more than " << options.bound << " rarer than the word they replace\n";
    return faults == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = Parse(argc, argv);
    // A list file is read in the built-in list's form, marks and all.
    CSynonymList list;
    if (options.listFile.empty()) {
        list.LoadDefault();
    } else {
        const auto data = FileIo::ReadWholeFile(options.listFile);
        if (!data || data->empty()) {
            std::cerr << "synonym_fit: cannot load the list " << options.listFile << "\n";
            return 2;
        }
        list.LoadMarkedData(*data);
    }
    auto loaded = CSphinxLanguageModel::Load(options.model);
    if (!loaded.model) {
        std::cerr << "synonym_fit: cannot load the language model " << options.model << ": " << loaded.reason << "\n";
        return 2;
    }
    return options.mode == "uses" ? Uses(options, list, *loaded.model) : RarityCheck(options, list, *loaded.model);
}
