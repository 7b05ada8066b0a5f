// libFuzzer harness: a language model file checked, then read.
//
// Any bytes the check accepts are read by the model library without a
// crash, a hang or a read outside its memory, and give a model whose scores
// are numbers. A binary input leaves out the three tables of 65,536 weights
// after its quantisation field (the harness puts zeros there): the fuzzer
// works on the counts, pointers and words, which the check guards.
#include "fit/ModelFile.h"
#include "fit/SphinxLanguageModel.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::string_view TRIE_HEADER = "Trie Language Model";

void Fail(const char* what)
{
    std::fprintf(stderr, "language model: %s\n", what);
    std::abort();
}

// The binary form as the file holds it: the weight tables put back.
std::string WithWeightTables(std::string content)
{
    if (!content.starts_with(TRIE_HEADER) || content.size() <= TRIE_HEADER.size())
        return content;
    const int order = static_cast<unsigned char>(content[TRIE_HEADER.size()]);
    if (order < 2 || order > 5)
        return content;
    const std::size_t tables = static_cast<std::size_t>(order - 2) * 2 + 1;
    const std::size_t after = TRIE_HEADER.size() + 1 + 4 * static_cast<std::size_t>(order) + 4;
    if (content.size() < after)
        return content;
    content.insert(after, tables * 65536 * 4, '\0');
    return content;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string content = WithWeightTables(std::string(reinterpret_cast<const char*>(data), size));
    if (!ModelFile::Check(content).ok)
        return 0;
    const int fd = memfd_create("fuzzed-model", MFD_CLOEXEC);
    if (fd < 0 || write(fd, content.data(), content.size()) != static_cast<ssize_t>(content.size()))
        Fail("cannot make the model file");
    const auto loaded = CSphinxLanguageModel::Load("/proc/self/fd/" + std::to_string(fd));
    close(fd);
    if (!loaded.model)
        return 0; // refused by the library: fine, as long as it did not crash
    const ILanguageModel& model = *loaded.model;
    const std::vector<int> history = {model.SentenceStart(), model.SentenceEnd()};
    for (const int word : {model.SentenceStart(), model.SentenceEnd(), model.WordId("a"), model.WordId("the")}) {
        if (word == ILanguageModel::UNKNOWN_WORD)
            continue;
        for (std::size_t used = 0; used <= history.size(); ++used) {
            if (!std::isfinite(model.Log10Prob(word, std::span<const int>(history.data(), used))))
                Fail("a score is not a number");
        }
    }
    return 0;
}
