#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Reads a list of files, in order, on a thread of its own, a few files
// ahead of the one being worked on, so that a batch does not wait for the
// disk between inputs.
class CReadAhead
{
public:
    explicit CReadAhead(std::vector<std::string> paths, std::size_t ahead = 8);
    ~CReadAhead();
    CReadAhead(const CReadAhead&) = delete;
    CReadAhead& operator=(const CReadAhead&) = delete;

    // The next file's whole content, or nothing when it could not be read
    // (FileIo::ReadWholeFile). Called once per path, in order.
    std::optional<std::string> Take();

private:
    void Run();

    std::vector<std::string> m_paths;
    std::size_t m_nAhead;
    std::mutex m_mutex;
    std::condition_variable m_changed; // the taker waits for a file
    std::condition_variable m_room;    // the thread waits for room
    bool m_bTakerWaiting = false;
    std::deque<std::optional<std::string>> m_read;
    bool m_bStopping = false;
    std::thread m_thread;
};
