#pragma once

#include <cstdint>
#include <functional>

// The millisecond tick that seeds every random generator of the engine.
// By default it is a monotonic clock (milliseconds since boot, truncated to
// 32 bits); a front end or a test may replace it, for example to make a run
// reproducible by returning a fixed seed.
namespace TickClock {

std::uint32_t Now();

// An empty function restores the monotonic clock.
void SetSource(std::function<std::uint32_t()> source);

} // namespace TickClock
