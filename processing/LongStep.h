#pragma once

class QWidget;

// Helpers of the long steps (refilling the ignore list, the processing
// run) that work file by file on the user-interface thread.

// Handles every event that is waiting and returns as soon as none is left;
// it never waits. Called between files so that the progress window repaints
// and its Cancel button is seen.
void PumpMessages();

// Shows the wait cursor for its lifetime; nests.
class CWaitCursor
{
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};
