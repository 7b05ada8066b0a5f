/*
 * Files are written in the order they are handed over, through one queue shared under m_mutex: the
 * owner's Write adds jobs, each tagged with the current input, and Run on the writer's own thread
 * takes them from the front one at a time. The byte count, the input being written and the failure
 * list share that lock. m_work wakes the writer; m_changed wakes an owner waiting for room or for
 * writes, and is signalled only when m_nWaiting shows an owner waiting. The destructor sets the
 * stop flag and joins, and Run returns only once the queue is empty.
 */
#include "output/BackgroundWriter.h"

#include "base/FileIo.h"
#include "base/MessageSink.h"

#include <system_error>
#include <utility>

CBackgroundWriter::CBackgroundWriter(std::size_t maxPendingFiles, std::size_t maxPendingBytes)
    : m_maxPending(maxPendingFiles == 0 ? 1 : maxPendingFiles)
    , m_maxPendingBytes(maxPendingBytes)
    , m_thread([this] { Run(); })
{
}

CBackgroundWriter::~CBackgroundWriter()
{
    {
        std::lock_guard lock(m_mutex);
        m_bStopping = true;
    }
    m_work.notify_one();
    m_thread.join();
}

void CBackgroundWriter::Write(std::string path, std::string content)
{
    std::unique_lock lock(m_mutex);
    const auto hasRoom = [this] {
        // An empty queue always has room, so a single file larger than maxPendingBytes is still
        // accepted.
        return m_jobs.empty() || (m_jobs.size() < m_maxPending && m_nPendingBytes < m_maxPendingBytes);
    };
    if (!hasRoom()) {
        ++m_nWaiting;
        m_changed.wait(lock, hasRoom);
        --m_nWaiting;
    }
    // When the queue is empty and nothing is being written, the writer is waiting or is about to
    // check its condition under the lock, so skipping the wakeup otherwise loses none.
    const bool wasIdle = m_jobs.empty() && m_nBusyInput < 0;
    m_nPendingBytes += content.size();
    m_jobs.push_back({std::move(path), std::move(content), m_nInput});
    lock.unlock();
    // Waking the thread costs a system call: only when it sleeps.
    if (wasIdle)
        m_work.notify_one();
}

void CBackgroundWriter::FinishInput()
{
    std::lock_guard lock(m_mutex);
    ++m_nInput;
}

std::vector<int> CBackgroundWriter::ReportFailuresBefore(int input, IMessageSink& messages)
{
    std::vector<std::string> due;
    std::vector<int> failedInputs;
    {
        std::unique_lock lock(m_mutex);
        ++m_nWaiting;
        m_changed.wait(lock, [this, input] {
            // Jobs are queued in input order, so checking the front job is enough.
            const bool queuedDone = m_jobs.empty() || m_jobs.front().input >= input;
            const bool busyDone = m_nBusyInput < 0 || m_nBusyInput >= input;
            return queuedDone && busyDone;
        });
        --m_nWaiting;
        std::vector<Failure> later;
        // Failures are kept in the order the files were written, which is
        // the order of the inputs.
        for (auto& failure : m_failures) {
            if (failure.input < input) {
                due.push_back(std::move(failure.message));
                // Failures come in input order, so dropping repeats of the last entry leaves each
                // input once, ascending.
                if (failedInputs.empty() || failedInputs.back() != failure.input)
                    failedInputs.push_back(failure.input);
            } else {
                later.push_back(std::move(failure));
            }
        }
        m_failures.swap(later);
    }
    // The messages are shown after the lock is released, so the writer keeps writing meanwhile.
    for (const auto& message : due)
        messages.ShowMessage(message);
    return failedInputs;
}

std::vector<int> CBackgroundWriter::ReportAllFailures(IMessageSink& messages)
{
    int after;
    {
        std::lock_guard lock(m_mutex);
        // One past the current input also covers the files of the input not yet finished.
        after = m_nInput + 1;
    }
    return ReportFailuresBefore(after, messages);
}

std::string CBackgroundWriter::FailureMessage(const std::string& path, int errorCode)
{
    // The system's own words for the error (strerror's text).
    const std::string reason =
        errorCode != 0 ? std::generic_category().message(errorCode) : std::string("the write did not complete");
    return "Cannot write " + path + ": " + reason;
}

void CBackgroundWriter::Run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_work.wait(lock, [this] { return !m_jobs.empty() || m_bStopping; });
        // The loop returns only when the queue is empty, so every file handed over before the
        // destructor runs is written.
        if (m_jobs.empty())
            return; // stopping, and everything is written
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_nPendingBytes -= job.content.size();
        m_nBusyInput = job.input;
        // The lock is released during the write, so Write and the report calls are not held up by
        // disk I/O.
        lock.unlock();

        const auto written = FileIo::WriteWholeFile(job.path, job.content);

        lock.lock();
        if (!written)
            m_failures.push_back({job.input, FailureMessage(job.path, written.errorCode)});
        m_nBusyInput = -1;
        if (m_nWaiting > 0)
            m_changed.notify_all();
    }
}
