/*
 * Reads a list of files on a thread of its own, keeping at most a set number of contents read
 * ahead of the taker. The reading thread (Run) and Take share a queue under one mutex. Each side
 * sleeps on its own condition variable and is woken only when it is known to be asleep or the
 * queue was full. The destructor stops the thread and joins it.
 */
#include "run/ReadAhead.h"

#include "base/FileIo.h"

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
    // This wakes the reader if it is waiting for room. The wait's predicate then sees m_bStopping
    // and returns.
    m_room.notify_one();
    m_thread.join();
}

std::optional<std::string> CReadAhead::Take()
{
    std::unique_lock lock(m_mutex);
    if (m_read.empty()) {
        m_bTakerWaiting = true;
        m_changed.wait(lock, [this] { return !m_read.empty(); });
        m_bTakerWaiting = false;
    }
    // A full queue is the only state in which the reader may be sleeping on m_room.
    const bool wasFull = m_read.size() >= m_nAhead;
    auto content = std::move(m_read.front());
    m_read.pop_front();
    lock.unlock();
    // Waking the other side costs a system call: only when it sleeps.
    if (wasFull)
        m_room.notify_one();
    return content;
}

void CReadAhead::Run()
{
    for (const auto& path : m_paths) {
        {
            std::unique_lock lock(m_mutex);
            // The reader stops between files, never in the middle of one.
            m_room.wait(lock, [this] { return m_read.size() < m_nAhead || m_bStopping; });
            if (m_bStopping)
                return;
        }
        auto content = FileIo::ReadWholeFile(path);
        bool wake;
        {
            std::lock_guard lock(m_mutex);
            m_read.push_back(std::move(content));
            // The flag is read under the mutex, so a taker about to wait is either seen here or
            // finds the content already queued.
            wake = m_bTakerWaiting;
        }
        if (wake)
            m_changed.notify_one();
    }
}
