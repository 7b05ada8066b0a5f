/*
 * Keeps one background load of the language model per file path, in a process-wide map of shared
 * futures. Start resolves the path from the settings and launches a load on its own thread when
 * the map has no entry for it. Model resolves the path again, waits on that same future and turns
 * a failed result into a message naming the file. Both calls look at the settings afresh, so a
 * newly named file starts its own load while earlier loads stay in the map.
 */
#include "LanguageModelSource.h"

#include "SettingsStore.h"
#include "TextCodec.h"
#include "fit/SphinxLanguageModel.h"

#include <future>
#include <map>
#include <memory>
#include <string>

namespace LanguageModelSource {
namespace {

using Loaded = std::shared_ptr<CSphinxLanguageModel::LoadResult>;

// Per file, the load started for it. Only the user-interface thread asks.
std::map<std::string, std::shared_future<Loaded>>& Loads()
{
    static std::map<std::string, std::shared_future<Loaded>> loads;
    return loads;
}

std::string ModelPath()
{
    const std::string named = TextCodec::PathFromDisplay(SettingsStore::GetProfilePath(SETTINGS_KEY));
    // An empty setting becomes the installed model's path, so the map key is always a real path.
    return named.empty() ? std::string(CSphinxLanguageModel::DEFAULT_PATH) : named;
}

std::shared_future<Loaded>& LoadOf(const std::string& path)
{
    auto& loads = Loads();
    auto found = loads.find(path);
    if (found == loads.end()) {
        auto loading = std::async(std::launch::async, [path] {
            return std::make_shared<CSphinxLanguageModel::LoadResult>(CSphinxLanguageModel::Load(path));
        });
        // share() lets Start and every later Model call wait on one load; the map keeps the future
        // for the rest of the process, so a file is read at most once.
        found = loads.emplace(path, loading.share()).first;
    }
    return found->second;
}

} // namespace

void Start()
{
    LoadOf(ModelPath());
}

const CSphinxLanguageModel* Model(QString* failure)
{
    const std::string path = ModelPath();
    // Blocks the caller until the load thread finishes; a load that already ended returns at once.
    const Loaded& loaded = LoadOf(path).get();
    if (!loaded->model && failure)
        *failure = TextCodec::PathToDisplay(path) + QStringLiteral(": ") + TextCodec::ToDisplay(loaded->reason);
    return loaded->model.get();
}

} // namespace LanguageModelSource
