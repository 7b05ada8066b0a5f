/*
 * Checks that an output folder can be written to by creating, then removing, a file or folder with
 * a random name inside it. PrepareOutputFolder first makes the folder and its parents, then probes
 * it with a file. CheckOutputFolder makes nothing that lasts: it climbs to the nearest existing
 * path, then probes with a file if the folder exists or with a folder if it still has to be made.
 * Both strip trailing slashes first, and both turn an error number into words through the generic
 * category.
 */
#include "output/OutputFolder.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The end > 1 test keeps a lone "/" (the root) as it is, while "out//" becomes "out".
std::string WithoutTrailingSlashes(const std::string& folder)
{
    std::size_t end = folder.size();
    while (end > 1 && folder[end - 1] == '/')
        --end;
    return folder.substr(0, end);
}

// Creates a file of a fresh name in the folder and removes it again; the
// error code of a failed creation, 0 when it worked.
int TryCreatingAFile(const std::string& folder)
{
    // Seeded once per process, so each call goes on drawing new names from the same sequence.
    static std::mt19937 generator{std::random_device{}()};
    // A name that is already taken (EEXIST) moves on to the next attempt, and any other error
    // returns at once. Sixteen clashes in a row give EEXIST.
    for (int attempt = 0; attempt < 16; ++attempt) {
        char name[32];
        std::snprintf(name, sizeof name, "/.quillmere-%08x.tmp", static_cast<unsigned>(generator()));
        const std::string probe = folder + name;
        // Cleared so that a failure which sets no errno can be told apart; that case is reported
        // as EIO.
        errno = 0;
        // The "x" makes fopen fail if a file of that name exists, so an existing file is never
        // opened or removed by the probe.
        std::FILE* file = std::fopen(probe.c_str(), "wbx");
        if (file) {
            std::fclose(file);
            // Removed again so that a check leaves nothing behind in the folder.
            std::remove(probe.c_str());
            return 0;
        }
        if (errno != EEXIST)
            return errno != 0 ? errno : EIO;
    }
    return EEXIST;
}

// Makes a folder of a fresh name in folder and removes it again; the error
// code of a failed making, 0 when it worked.
int TryMakingAFolder(const std::string& folder)
{
    static std::mt19937 generator{std::random_device{}()};
    for (int attempt = 0; attempt < 16; ++attempt) {
        char name[32];
        std::snprintf(name, sizeof name, "/.quillmere-%08x.tmp", static_cast<unsigned>(generator()));
        const fs::path probe = folder + name;
        std::error_code made;
        // False with no error code when the name already exists as a folder; that case, like
        // file_exists, falls through to the next attempt.
        if (fs::create_directory(probe, made)) {
            std::error_code ignored;
            fs::remove(probe, ignored);
            return 0;
        }
        if (made && made != std::errc::file_exists)
            return made.value();
    }
    return EEXIST;
}

// The nearest of path and the folders above it that exists (as anything).
std::string NearestExisting(std::string path)
{
    std::error_code status;
    // A path whose status cannot be read counts as missing, so the walk goes on upward.
    while (!fs::exists(fs::status(path, status))) {
        const std::string parent = fs::path(path).parent_path().string();
        // A relative "a/b" with no "a" ends at an empty parent and gives "."; the root is its own
        // parent and is returned as it is.
        if (parent.empty() || parent == path)
            return parent.empty() ? std::string(".") : parent;
        path = parent;
    }
    return path;
}

} // namespace

bool PrepareOutputFolder(const std::string& folder, std::string& reason)
{
    const std::string path = WithoutTrailingSlashes(folder);
    std::error_code created;
    // Any error is kept but only used if the path then is not a folder; otherwise the reason is
    // "not a folder".
    fs::create_directories(path, created);
    std::error_code status;
    if (!fs::is_directory(path, status)) {
        reason = created ? created.message() : "not a folder";
        return false;
    }
    if (const int error = TryCreatingAFile(path); error != 0) {
        reason = std::generic_category().message(error);
        return false;
    }
    return true;
}

bool CheckOutputFolder(const std::string& folder, std::string& reason)
{
    const std::string path = WithoutTrailingSlashes(folder);
    const std::string existing = NearestExisting(path);
    std::error_code status;
    if (!fs::is_directory(existing, status)) {
        // The nearest existing path is a file, so the folder could never be made beneath it.
        reason = std::generic_category().message(ENOTDIR);
        return false;
    }
    // A missing folder is probed by making a folder in its nearest existing ancestor, which stands
    // in for what create_directories would have to do there.
    const int error = existing == path ? TryCreatingAFile(path) : TryMakingAFolder(existing);
    if (error != 0) {
        reason = std::generic_category().message(error);
        return false;
    }
    return true;
}

std::string OutputFolderMessage(const std::string& folder, const std::string& reason)
{
    return "Cannot write to the output folder " + folder + ": " + reason;
}
