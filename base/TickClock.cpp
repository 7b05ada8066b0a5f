/*
 * Now calls the replaceable source when one is set, else steady-clock milliseconds; Now and
 * SetSource share that source through one function-local static.
 */
#include "base/TickClock.h"

#include <chrono>
#include <utility>

namespace {

std::function<std::uint32_t()>& Source()
{
    static std::function<std::uint32_t()> source;
    return source;
}

std::uint32_t MonotonicMilliseconds()
{
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    // Only the low 32 bits are kept, so the tick wraps about every 49.7 days.
    return static_cast<std::uint32_t>(ms);
}

} // namespace

namespace TickClock {

std::uint32_t Now()
{
    const auto& source = Source();
    return source ? source() : MonotonicMilliseconds();
}

void SetSource(std::function<std::uint32_t()> source)
{
    Source() = std::move(source);
}

} // namespace TickClock
