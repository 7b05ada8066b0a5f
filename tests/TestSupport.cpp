/*
 * Implements the shared test helpers: a uniquely named scratch folder that is removed with its
 * contents, byte-exact file writes and reads, a fixed TickClock source, test data paths, and a
 * guard that runs a call on a second thread while a named pipe without a writer sits at a path.
 */
#include "TestSupport.h"

#include "base/TickClock.h"

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <future>
#include <iterator>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

TempFolder::TempFolder()
{
    std::random_device device;
    // The name joins two random_device draws, so two folders made at the same moment still get
    // different names.
    m_path = fs::temp_directory_path() / ("quillmere-test-" + std::to_string(device()) + std::to_string(device()));
    fs::create_directories(m_path);
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    // The error_code overload keeps a failing removal from throwing out of the destructor.
    fs::remove_all(m_path, ec);
}

std::string TempFolder::File(const std::string& name) const
{
    return (m_path / name).string();
}

std::string TempFolder::Write(const std::string& name, const std::string& bytes) const
{
    const std::string path = File(name);
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before its path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Exists(const std::string& path)
{
    return fs::exists(path);
}

FixedTick::FixedTick(std::uint32_t tick)
{
    TickClock::SetSource([tick] { return tick; });
}

FixedTick::~FixedTick()
{
    TickClock::SetSource({});
}

std::string TestDataPath(const std::string& name)
{
    return std::string(QUILLMERE_TEST_DATA) + "/" + name;
}

bool ReturnsWithoutWaitingOnAPipe(const std::string& path, const std::function<void()>& call)
{
    // A failing mkfifo, for instance because the path already exists, counts as not returning.
    if (::mkfifo(path.c_str(), 0600) != 0)
        return false;
    auto done = std::async(std::launch::async, call);
    if (done.wait_for(std::chrono::seconds(10)) == std::future_status::ready)
        return true;
    // Opening for writing pairs with a reader blocked in open on the pipe, and closing at once
    // gives that reader end of file so that call can return.
    const int writer = ::open(path.c_str(), O_WRONLY);
    if (writer >= 0)
        ::close(writer);
    // Waiting here keeps the references that call captured valid until it has finished.
    done.wait();
    return false;
}
