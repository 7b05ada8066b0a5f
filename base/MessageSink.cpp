/*
 * Returns one sink object, built on the first call, that prints each message and a newline to
 * standard error.
 */
#include "base/MessageSink.h"

#include <cstdio>

namespace {

class CStandardErrorSink : public IMessageSink
{
public:
    void ShowMessage(const std::string& text) override
    {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
};

} // namespace

IMessageSink* StandardErrorMessages()
{
    static CStandardErrorSink sink;
    return &sink;
}
