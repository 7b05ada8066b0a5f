#pragma once

#include <string>

// Where the engine's few user-facing messages go (a message box with an OK
// button in the desktop program, standard error in a batch run).
class IMessageSink
{
public:
    virtual ~IMessageSink() = default;
    virtual void ShowMessage(const std::string& text) = 0;
};

// Writes each message as one line to standard error.
IMessageSink* StandardErrorMessages();
