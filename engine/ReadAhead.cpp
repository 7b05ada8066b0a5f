/*
 * Reads a list of files on a worker thread, at most m_nAhead results ahead of the consumer, while
 * Take hands them out in list order. One mutex guards the queue and the stop flag, and one
 * condition variable wakes both sides.
 */
#include "engine/ReadAhead.h"

#include "engine/FileIo.h"

#include <utility>

CReadAhead::CReadAhead(std::vector<std::string> paths, std::size_t ahead)
    : m_paths(std::move(paths))
    , m_nAhead(ahead == 0 ? 1 : ahead)
    , m_thread([this] { Run(); })
{
}

CReadAhead::~CReadAhead()
{
    {
        std::lock_guard lock(m_mutex);
        m_bStopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

std::optional<std::string> CReadAhead::Take()
{
    std::unique_lock lock(m_mutex);
    // Blocks until a result is queued, so Take must be called at most once per path; a file that
    // could not be read yields an empty optional.
    m_changed.wait(lock, [this] { return !m_read.empty(); });
    auto content = std::move(m_read.front());
    m_read.pop_front();
    lock.unlock();
    m_changed.notify_all();
    return content;
}

void CReadAhead::Run()
{
    for (const auto& path : m_paths) {
        {
            std::unique_lock lock(m_mutex);
            // The reader waits for a free place in the queue, or for the destructor's stop
            // request.
            m_changed.wait(lock, [this] { return m_read.size() < m_nAhead || m_bStopping; });
            if (m_bStopping)
                return;
        }
        auto content = FileIo::ReadWholeFile(path);
        {
            std::lock_guard lock(m_mutex);
            m_read.push_back(std::move(content));
        }
        m_changed.notify_all();
    }
}
