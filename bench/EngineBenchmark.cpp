// Speed of the rewriting engine on realistic sizes:
//   build/bin/engine_bench
#include "engine/ArticleProcessor.h"
#include "synonyms/SynonymList.h"
#include "text/ExceptionList.h"
#include "text/HyperlinkTable.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path BenchFolder()
{
    // Made once per process and named by the process id, so concurrent runs use separate folders.
    // main removes it at the end.
    static const fs::path folder = [] {
        auto path = fs::temp_directory_path() / ("quillmere-bench-" + std::to_string(::getpid()));
        fs::create_directories(path);
        return path;
    }();
    return folder;
}

// Single words the list knows, so that the article has candidates whatever
// the built-in list holds.
std::vector<std::string> KnownWords(const CSynonymList& list)
{
    std::vector<std::string> words;
    // Walks every group and skips members holding a space.
    for (int g = 0; g < list.GetCount(); ++g) {
        for (const auto& member : list.GetGroup(g)->GetMembers()) {
            if (member.find(' ') == std::string::npos)
                words.push_back(member);
        }
    }
    return words;
}

// About 2,000 words: a title, paragraphs of sentences, a few links; one
// word in three is known to the list.
std::string MakeArticle(const std::vector<std::string>& known, int words)
{
    static const char* filler[] = {"the", "a", "of", "and", "to", "in", "it", "was", "for", "on", "with", "as"};
    // A fixed seed gives the same article on every run.
    std::mt19937 random(42);
    std::string text = "A Title For The Article\r\n\r\n";
    // Counting from 1: every third word is drawn from the known words. A link follows every 250th
    // word and a period every 12th. A paragraph break follows every 120th word, a comma every
    // other 17th, and a space the rest. So word 120 ends with ".\r\n\r\n" and word 17 with ", ".
    for (int w = 1; w <= words; ++w) {
        if (w % 3 == 0 && !known.empty())
            text += known[random() % known.size()];
        else
            text += filler[random() % std::size(filler)];
        if (w % 250 == 0)
            text += " see http://example.com/page" + std::to_string(w);
        if (w % 12 == 0)
            text += ".";
        if (w % 120 == 0)
            text += "\r\n\r\n";
        else
            text += (w % 17 == 0) ? ", " : " ";
    }
    return text;
}

struct Fixture
{
    CSynonymList synonyms;
    CExceptionList ignore;
    std::string articlePath;

    Fixture()
    {
        synonyms.LoadDefault();
        articlePath = (BenchFolder() / "article.txt").string();
        // Binary mode writes the "\r\n" pairs unchanged.
        std::ofstream(articlePath, std::ios::binary) << MakeArticle(KnownWords(synonyms), 2000);
    }
};

Fixture& Shared()
{
    // Built on the first call, which comes before any timing loop, and then shared by every
    // benchmark that uses it.
    static Fixture fixture;
    return fixture;
}

void ParseDefaultList(benchmark::State& state)
{
    CSynonymList list;
    for (auto _ : state) {
        // Each pass reloads into the same list object.
        list.LoadDefault();
        benchmark::DoNotOptimize(list.GetCount());
    }
}
BENCHMARK(ParseDefaultList)->Unit(benchmark::kMillisecond);

void LoadAndTokenizeArticle(benchmark::State& state)
{
    auto& fixture = Shared();
    CArticleProcessor processor(&fixture.synonyms, &fixture.ignore);
    for (auto _ : state) {
        // The hyperlink table and the processor are both cleared before each load, so every pass
        // starts from the same state.
        ClearHyperlinks();
        processor.Clear();
        processor.LoadArticle(fixture.articlePath);
        benchmark::DoNotOptimize(processor.GetTokenCount());
    }
}
BENCHMARK(LoadAndTokenizeArticle)->Unit(benchmark::kMicrosecond);

void ProcessFileLevel5FiveCopies(benchmark::State& state, const char* ending)
{
    auto& fixture = Shared();
    CArticleProcessor processor(&fixture.synonyms, &fixture.ignore);
    // The captured ending picks the output's name, "out.txt" or "out.htm".
    const std::string output = (BenchFolder() / (std::string("out.") + ending)).string();
    const InsertList inserts = {"Header paragraph.", "Middle paragraph.", "Footer paragraph.", "Block one.",
                                "Block two."};
    for (auto _ : state) {
        ClearHyperlinks();
        // Every pass processes the same article into the same output path.
        benchmark::DoNotOptimize(processor.ProcessFile(fixture.articlePath, output, inserts, 0, 5, 5));
    }
    // Set after the loop, so it reports the last pass's count.
    state.counters["candidates"] = processor.GetCandidateCount();
}
// Registers the one function twice, with the ending as its argument and as the benchmark name's
// suffix.
BENCHMARK_CAPTURE(ProcessFileLevel5FiveCopies, txt, "txt")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProcessFileLevel5FiveCopies, htm, "htm")->Unit(benchmark::kMillisecond);

// A lookup should cost about the same for a small list and a large one.
void CollectGroupsInListOf(benchmark::State& state)
{
    // range(0) is the Arg given at registration: 10 or 10000 groups.
    const int groups = static_cast<int>(state.range(0));
    std::string data;
    for (int g = 0; g < groups; ++g)
        data += "word" + std::to_string(g) + "/other" + std::to_string(g) + "/third" + std::to_string(g) + "\r\n";
    CSynonymList list;
    list.LoadFromData(data);
    // A member of the middle group: with 10 groups, "other5".
    CWordToken token("other" + std::to_string(groups / 2));
    // Run outside the loop, so the index layout is not part of the timed lookups.
    list.CollectGroups(token); // builds the index once
    for (auto _ : state)
        benchmark::DoNotOptimize(list.CollectGroups(token));
}
BENCHMARK(CollectGroupsInListOf)->Arg(10)->Arg(10000)->Unit(benchmark::kNanosecond);

// Loading is linear in the file's size, however long its lines: one line of
// about range(0) bytes, every member different, then the first lookup
// (which lays out the index).
void LoadOneLongLine(benchmark::State& state)
{
    std::string line;
    // Adds distinct members until the line is at least range(0) bytes long.
    for (int k = 0; line.size() < static_cast<std::size_t>(state.range(0)); ++k)
        line += "member" + std::to_string(k) + "/";
    CSynonymList list;
    CWordToken token("member7");
    for (auto _ : state) {
        // Each pass reloads, so the lookup after it lays out the index again and both are timed.
        list.LoadFromData(line);
        benchmark::DoNotOptimize(list.CollectGroups(token));
    }
    // The whole line is a single group.
    state.counters["members"] = list.GetGroup(0)->GetMemberCount();
    // Reports throughput as line bytes per iteration.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * line.size()));
}
// 64 KiB and 1 MiB lines.
BENCHMARK(LoadOneLongLine)->Arg(64 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    // The error_code overload reports a failed removal in ec rather than throwing.
    fs::remove_all(BenchFolder(), ec);
    return 0;
}
