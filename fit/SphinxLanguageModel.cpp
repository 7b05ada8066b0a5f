/*
 * Loads a model file in checked steps: the path must name a regular file within FileIo's size
 * limit, the whole content is read and must pass ModelFile::Check, and only then are those same
 * bytes copied into a descriptor private to this process, which the library opens through
 * /proc/self/fd. The library therefore parses exactly the bytes that were checked. Each model
 * object owns its library model and its logmath, and frees both when destroyed. WordId and
 * Log10Prob turn words into library ids and library scores into base-10 logarithms.
 */
#include "fit/SphinxLanguageModel.h"

#include "base/FileIo.h"
#include "fit/ModelFile.h"

#include <sphinxbase/err.h>
#include <sphinxbase/logmath.h>
#include <sphinxbase/ngram_model.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The library counts in logarithms to this base.
constexpr double LOG_BASE = 1.0001;

// Why a path cannot be read as a model file, or nothing when it can.
std::string UnreadableBecause(const std::string& path)
{
    struct stat status;
    if (::stat(path.c_str(), &status) != 0)
        return std::strerror(errno);
    if (!S_ISREG(status.st_mode))
        return "it is not a regular file";
    // The size is checked from stat before the file is read, so an oversized file is never loaded
    // into memory.
    if (static_cast<std::uintmax_t>(status.st_size) > FileIo::MAX_FILE_SIZE)
        return "it is larger than 1 GiB";
    return {};
}

// A file holding content that only this process can reach, for the
// library, which reads models from a path: a memory file where the system
// has them, else an unlinked temporary file. -1 when neither can be made.
int PrivateCopy(std::string_view content)
{
    int fd = -1;
#ifdef MFD_CLOEXEC
    // MFD_CLOEXEC keeps the descriptor from passing to programs this process starts.
    fd = ::memfd_create("quillmere-language-model", MFD_CLOEXEC);
#endif
    if (fd < 0) {
        const char* folder = std::getenv("TMPDIR");
        std::string name = std::string(folder && *folder ? folder : "/tmp") + "/quillmere-model-XXXXXX";
        // mkstemp writes the generated name into the string, so it needs the mutable buffer.
        fd = ::mkstemp(name.data());
        // Removing the name at once leaves the file reachable only through this descriptor.
        if (fd >= 0)
            ::unlink(name.c_str());
    }
    if (fd < 0)
        return -1;
    // write may write only part of the bytes, so the loop resumes at the offset reached; an
    // interrupted call is retried, and a result of zero or less gives up and closes the
    // descriptor.
    for (std::size_t done = 0; done < content.size();) {
        const ssize_t written = ::write(fd, content.data() + done, content.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            ::close(fd);
            return -1;
        }
        done += static_cast<std::size_t>(written);
    }
    return fd;
}

// The library reports to standard error unless told not to; its messages
// are not the user's business (a refusal comes back as a reason).
void SilenceLibrary()
{
    // The initializer of a function-local static runs once, even when several threads call this at
    // the same time.
    static const bool silenced = [] {
        err_set_logfp(nullptr);
        return true;
    }();
    (void)silenced;
}

} // namespace

CSphinxLanguageModel::LoadResult CSphinxLanguageModel::Load(const std::string& path)
{
    if (std::string reason = UnreadableBecause(path); !reason.empty())
        return {nullptr, reason};
    auto content = FileIo::ReadWholeFile(path);
    if (!content)
        return {nullptr, "it cannot be read"};
    const ModelFile::Verdict verdict = ModelFile::Check(*content);
    if (!verdict.ok)
        return {nullptr, "it is not a language model the program reads: " + verdict.reason};

    const int fd = PrivateCopy(*content);
    // The read copy is freed before the library builds its own form of the model.
    content.reset();
    if (fd < 0)
        return {nullptr, std::string("no room to read it: ") + std::strerror(errno)};
    SilenceLibrary();
    logmath_t* logMath = logmath_init(LOG_BASE, 0, 0);
    // On Linux this path opens the file behind descriptor fd, whether it is a memory file or the
    // unlinked temporary file.
    const std::string privatePath = "/proc/self/fd/" + std::to_string(fd);
    ngram_model_t* model = ngram_model_read(nullptr, privatePath.c_str(),
                                            verdict.form == ModelFile::Form::Arpa ? NGRAM_ARPA : NGRAM_BIN, logMath);
    ::close(fd);
    if (!model) {
        // When the read fails the logmath is freed here; when it succeeds, the new object takes it
        // over and its destructor frees it.
        logmath_free(logMath);
        return {nullptr, "the model reader could not read it"};
    }
    return {std::unique_ptr<CSphinxLanguageModel>(new CSphinxLanguageModel(model, logMath)), {}};
}

CSphinxLanguageModel::CSphinxLanguageModel(ngram_model_t* model, logmath_t* logMath)
    : m_pModel(model)
    , m_pLogMath(logMath)
    , m_nOrder(ngram_model_get_size(model))
    , m_nStart(ngram_wid(model, "<s>"))
    , m_nEnd(ngram_wid(model, "</s>"))
{
}

CSphinxLanguageModel::~CSphinxLanguageModel()
{
    ngram_model_free(m_pModel);
    logmath_free(m_pLogMath);
}

int CSphinxLanguageModel::WordId(std::string_view word) const
{
    std::array<char, 128> buffer;
    // The library takes NUL-terminated names, so the word is copied into a 128-byte buffer; a word
    // that is empty, 128 bytes or longer, or holds a NUL byte is UNKNOWN_WORD without asking the
    // library. A 127-byte word fits, with its terminator at index 127.
    if (word.empty() || word.size() >= buffer.size() || word.find('\0') != std::string_view::npos)
        return UNKNOWN_WORD;
    std::memcpy(buffer.data(), word.data(), word.size());
    buffer[word.size()] = '\0';
    const int id = ngram_wid(m_pModel, buffer.data());
    return id == NGRAM_INVALID_WID ? UNKNOWN_WORD : id;
}

double CSphinxLanguageModel::Log10Prob(int word, std::span<const int> history) const
{
    std::array<int32, 8> nearestFirst{};
    // History is nearest word first and is cut to the model's order less one, and to 8 words at
    // most. Example: in a 3-gram model a 5-word history uses only its 2 nearest words.
    const std::size_t used = std::min<std::size_t>({history.size(), static_cast<std::size_t>(m_nOrder - 1), nearestFirst.size()});
    for (std::size_t k = 0; k < used; ++k)
        nearestFirst[k] = history[k];
    int32 orderUsed = 0;
    const int32 score = ngram_ng_prob(m_pModel, word, nearestFirst.data(), static_cast<int32>(used), &orderUsed);
    // The score is in the library's logarithm base and is converted to base 10 here.
    return logmath_log_to_log10(m_pLogMath, score);
}
