#include "TestSupport.h"

#include "engine/TickClock.h"

#include <fstream>
#include <iterator>
#include <random>

namespace fs = std::filesystem;

TempFolder::TempFolder()
{
    std::random_device device;
    m_path = fs::temp_directory_path() / ("quillmere-test-" + std::to_string(device()) + std::to_string(device()));
    fs::create_directories(m_path);
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    fs::remove_all(m_path, ec);
}

std::string TempFolder::File(const std::string& name) const
{
    return (m_path / name).string();
}

std::string TempFolder::Write(const std::string& name, const std::string& bytes) const
{
    const std::string path = File(name);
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
