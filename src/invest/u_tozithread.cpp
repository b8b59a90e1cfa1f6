/*
 * Runs the strategy search and then the out-of-sample check on one background thread that the
 * constructor starts. It publishes the end through a release store to finished_, so a caller that
 * sees finished() true also sees outcome_ and check_. The destructor and both getters join the
 * thread, so calling a getter early blocks until the work ends.
 */
#include "invest/u_tozithread.h"

#include <algorithm>

namespace pickora {

Ttozithread::Ttozithread(HitGapTable table, SimulationSettings settings, bool intervalMode,
                         int threads)
    : table_(std::move(table)), settings_(settings), intervalMode_(intervalMode),
      total_(2 * searchCombinationCount(intervalMode))
{
    if (threads <= 0)
        threads = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    thread_ = std::thread([this, threads] {
        outcome_ = searchStrategy(table_, settings_, intervalMode_, threads, stop_, progress_);
        // Preset to Stopped so that a stopped search leaves the check reporting Stopped without
        // running it.
        check_.status = OutOfSampleCheck::Status::Stopped;
        if (!outcome_.stopped)
            check_ = checkOutOfSample(table_, settings_, intervalMode_, threads, stop_, progress_);
        finished_.store(true, std::memory_order_release);
    });
}

Ttozithread::~Ttozithread()
{
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
}

SearchOutcome Ttozithread::outcome()
{
    if (thread_.joinable())
        thread_.join();
    return outcome_;
}

OutOfSampleCheck Ttozithread::check()
{
    if (thread_.joinable())
        thread_.join();
    return check_;
}

} // namespace pickora
