#include "vantrel/support/utime.h"

#include "core/appTrace.h"

#include <chrono>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

struct Checkpoints {
    Clock::time_point first;
    Clock::time_point last;
};

std::optional<Checkpoints> checkpoints;

std::int64_t secondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration_cast<std::chrono::seconds>(to - from).count();
}

} // namespace

void utime_restart()
{
    const Clock::time_point now = Clock::now();
    checkpoints = Checkpoints{.first = now, .last = now};
}

void utime_trace_elapsed(std::string_view label)
{
    if (!checkpoints)
        utime_restart();
    const Clock::time_point now = Clock::now();
    const std::int64_t sinceLast = secondsBetween(checkpoints->last, now);
    const std::int64_t sinceFirst = secondsBetween(checkpoints->first, now);
    if (label.empty())
        trace("Elapsed %u (%u) secs\n", sinceLast, sinceFirst);
    else
        trace("Elapsed %lld (%lld) secs (%s)\n", sinceLast, sinceFirst, label);
    checkpoints->last = now;
}
