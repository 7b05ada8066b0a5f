#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class IMessageSink;

// Writes output files on a thread of its own, in the order they were
// handed over, so that a batch rewrites the next article while the last
// one's copies go to disk. Files are handed over input by input; a failed
// write is kept as the writer's message ("Cannot write <file>: <reason>")
// until the owner asks for the messages of the inputs before a given one,
// from its own thread, at a moment of its choosing: the messages always come
// at the same point of a run.
class CBackgroundWriter
{
public:
    // At most maxPendingFiles files, and maxPendingBytes bytes of them,
    // wait in memory; Write blocks beyond that (a single larger file still
    // goes through).
    explicit CBackgroundWriter(std::size_t maxPendingFiles = 256, std::size_t maxPendingBytes = 16 << 20);
    ~CBackgroundWriter();
    CBackgroundWriter(const CBackgroundWriter&) = delete;
    CBackgroundWriter& operator=(const CBackgroundWriter&) = delete;

    // Hands over a file of the current input.
    void Write(std::string path, std::string content);
    // The files handed over from now on belong to the next input.
    void FinishInput();
    // Waits until the files of every input before `input` (0-based) are
    // written, then shows the messages of those that failed, in order.
    // Returns the inputs, ascending, that have a file not written.
    std::vector<int> ReportFailuresBefore(int input, IMessageSink& messages);
    // Waits until every file handed over is written and shows the messages
    // of all that failed; returns their inputs as above.
    std::vector<int> ReportAllFailures(IMessageSink& messages);

    // The message WriteOutput shows for a file it could not write:
    // "Cannot write <path>: <the system's text for errorCode>".
    static std::string FailureMessage(const std::string& path, int errorCode);

private:
    struct Job
    {
        std::string path;
        std::string content;
        int input = 0;
    };

    struct Failure
    {
        int input = 0;
        std::string message;
    };

    void Run();

    std::mutex m_mutex;
    std::condition_variable m_work;    // the thread waits for files
    std::condition_variable m_changed; // the owner waits for room or for writes
    int m_nWaiting = 0;                // owner calls waiting on m_changed
    std::deque<Job> m_jobs;
    std::vector<Failure> m_failures;
    std::size_t m_maxPending;
    std::size_t m_maxPendingBytes;
    std::size_t m_nPendingBytes = 0;
    int m_nInput = 0;       // the input the next files belong to
    int m_nBusyInput = -1;  // the input of the file being written, or -1
    bool m_bStopping = false;
    std::thread m_thread;
};
