/*
 * Tests ModelFile::Check, which judges a language model file's bytes and says why it refuses them.
 * It accepts the tiny ARPA text and the installed binary trie model, and reports the form of each.
 * It refuses ARPA text with one line made inconsistent, and the reason must name the fault. The
 * binary cases start from the installed model and cut it short, add a byte, or overwrite a few
 * bytes in place. Random noise, with and without the header text in front, must be refused as
 * well.
 */
#include "fit/ModelFile.h"

#include "TestSupport.h"
#include "TinyModel.h"
#include "base/FileIo.h"
#include "fit/SphinxLanguageModel.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Only the first occurrence is replaced, and a from that is not in the text fails the test with
// from as the message.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// One broken ARPA text and the part of the reason its refusal must contain.
struct ArpaCase
{
    const char* name;
    std::string text;
    const char* reason; // a part of the reason given
};

TEST(ModelFile, TheTinyArpaModelAndTheInstalledModelAreAccepted)
{
    const auto tiny = ModelFile::Check(TinyArpaText());
    EXPECT_TRUE(tiny.ok) << tiny.reason;
    EXPECT_EQ(tiny.form, ModelFile::Form::Arpa);

    const auto installed = FileIo::ReadWholeFile(CSphinxLanguageModel::DEFAULT_PATH);
    ASSERT_TRUE(installed) << "pocketsphinx-en-us is not installed";
    const auto verdict = ModelFile::Check(*installed);
    EXPECT_TRUE(verdict.ok) << verdict.reason;
    EXPECT_EQ(verdict.form, ModelFile::Form::BinaryTrie);
}

TEST(ModelFile, InconsistentArpaFilesAreRefusedWithTheirReason)
{
    const std::string good = TinyArpaText();
    // Each case changes the tiny model in one place. Raising the 2-gram count from 14 to 16 makes
    // the check read lines that follow the 2-grams as 2-grams with too few fields. Lowering the
    // 3-gram count leaves a line over.
    const ArpaCase cases[] = {
        {"empty", "", "no \\data\\ line"},
        {"count too high", Replaced(good, "ngram 2=14", "ngram 2=16"), "2-gram line has 1 fields"},
        {"count too low", Replaced(good, "ngram 3=6", "ngram 3=5"), "more lines than the counts say"},
        {"word not a 1-gram", Replaced(good, "-0.6 of people", "-0.6 of zebra"), "\"zebra\" is not a 1-gram"},
        {"prefix missing", Replaced(good, "-0.3 lot of people", "-0.3 lot people of"), "first words are not a 2-gram"},
        {"repeated n-gram", Replaced(good, "-0.4 many people", "-0.4 of people"), "comes twice"},
        {"repeated word", Replaced(good, "-2.5 an -0.1", "-2.5 the -0.1"), "\"the\" comes twice"},
        {"weight not a number", Replaced(good, "-0.5 big house", "x big house"), "not a number"},
        {"infinite weight", Replaced(good, "-0.5 big house", "inf big house"), "not a number"},
        {"backoff on the longest", Replaced(good, "-0.5 a large house", "-0.5 a large house -0.1"), "has 5 fields"},
        {"no sentence start", Replaced(Replaced(good, "-99 <s> -0.5", "-99 <x> -0.5"), "<s>", "<x>"), "<s>"},
        {"section missing", Replaced(good, "\\3-grams:", "\\4-grams:"), "\\3-grams: is missing"},
        {"no end", Replaced(good, "\\end\\", ""), "without \\end\\"},
        {"order 1", "\\data\\\nngram 1=2\n\n\\1-grams:\n-1 <s>\n-1 </s>\n\n\\end\\\n", "order 1"},
        {"huge count", Replaced(good, "ngram 3=6", "ngram 3=99999999"), "out of range"},
        {"count unreadable", Replaced(good, "ngram 3=6", "ngram 3=six"), "ngram N=COUNT"},
    };
    for (const ArpaCase& c : cases) {
        const auto verdict = ModelFile::Check(c.text);
        EXPECT_FALSE(verdict.ok) << c.name;
        // The reason is matched as a substring, so the words around the named fault may change.
        EXPECT_NE(verdict.reason.find(c.reason), std::string::npos) << c.name << ": " << verdict.reason;
    }
}

// The binary form's reader believes every count and position it reads, so
// a cut-off file, a changed byte or noise must never reach it.
class BinaryModelFile : public ::testing::Test
{
protected:
    // Without the installed model, the ASSERT fails the test before its body runs.
    void SetUp() override
    {
        auto read = FileIo::ReadWholeFile(CSphinxLanguageModel::DEFAULT_PATH);
        ASSERT_TRUE(read) << "pocketsphinx-en-us is not installed";
        model = std::move(*read);
    }
    std::string model;
};

TEST_F(BinaryModelFile, EveryCutOffFileIsRefused)
{
    // The cut lengths run from short prefixes up to one byte short of the whole file, and every
    // one of these prefixes must be refused.
    for (const std::size_t length : {std::size_t{19}, std::size_t{20}, std::size_t{30}, std::size_t{40},
                                     std::size_t{1000}, std::size_t{800000}, std::size_t{1500000},
                                     std::size_t{5000000}, std::size_t{20000000}, model.size() - 619072,
                                     model.size() - 1000, model.size() - 1}) {
        const auto verdict = ModelFile::Check(std::string_view(model).substr(0, length));
        EXPECT_FALSE(verdict.ok) << length;
    }
    // A file one byte too long is refused too, so data after the model is not ignored.
    EXPECT_FALSE(ModelFile::Check(model + "x").ok);
}

TEST_F(BinaryModelFile, WrongCountsAndPointersAreRefused)
{
    struct Change
    {
        const char* name;
        std::size_t at;
        std::string bytes;
    };
    const std::size_t firstUnigram = 36 + 3 * 65536 * 4;
    const Change changes[] = {
        {"order 9", 19, "\x09"},
        {"order 1", 19, "\x01"},
        {"no 1-grams", 20, std::string(4, '\0')},
        {"2-gram count beyond 25 bits", 24, "\xff\xff\xff\x7f"},
        {"unknown quantisation", 32, "\x02"},
        {"first word's 2-grams not at 0", firstUnigram + 8, "\x05"},
        {"2-grams beyond their count", firstUnigram + 12 * 72547 + 8, std::string("\xff\xff\xff\x00", 4)},
        {"weight not a number", firstUnigram, std::string("\x00\x00\xc0\x7f", 4)},
    };
    for (const Change& change : changes) {
        std::string changed = model;
        // The replaced span is as long as the bytes put in, so the file keeps its size and only
        // its content is wrong.
        changed.replace(change.at, change.bytes.size(), change.bytes);
        EXPECT_FALSE(ModelFile::Check(changed).ok) << change.name;
    }
}

TEST(ModelFile, RandomBytesAreRefused)
{
    // The fixed seed gives the same 200 inputs on every run, so a failure repeats.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        // The lengths run from 0 to 4095, and each byte keeps only the low bits of a 32-bit draw.
        std::string noise(random() % 4096, '\0');
        for (char& c : noise)
            c = static_cast<char>(random());
        if (round % 2 == 0)
            noise = "Trie Language Model" + noise; // past the header, into the counts
        EXPECT_FALSE(ModelFile::Check(noise).ok);
    }
}

} // namespace
