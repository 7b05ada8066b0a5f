#pragma once

#include "base/MessageSink.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// A fresh folder under the system's temporary folder, removed again at the
// end of the test.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // The full path of name inside the folder.
    std::string File(const std::string& name) const;
    // Writes bytes to name inside the folder and returns its full path.
    std::string Write(const std::string& name, const std::string& bytes) const;

private:
    std::filesystem::path m_path;
};

std::string ReadBytes(const std::string& path);
bool Exists(const std::string& path);

// Messages the engine would show, kept for the test to look at.
class RecordingMessages : public IMessageSink
{
public:
    void ShowMessage(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

// Makes every generator made while it lives start from the same seed.
class FixedTick
{
public:
    explicit FixedTick(std::uint32_t tick);
    ~FixedTick();
    FixedTick(const FixedTick&) = delete;
    FixedTick& operator=(const FixedTick&) = delete;
};

// Test data under tests/data.
std::string TestDataPath(const std::string& name);

// Makes a named pipe at path and runs call, which is to give up on it.
// Returns whether call returned while the pipe had no writer; if it still
// waits after some seconds, a writer comes and goes so that it returns and
// the test can fail instead of hanging.
bool ReturnsWithoutWaitingOnAPipe(const std::string& path, const std::function<void()>& call);
