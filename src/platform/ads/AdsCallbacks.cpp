#include "platform/ads/AdsCallbacks.h"

#include <algorithm>
#include <iterator>

#include "platform/core/World.h"

namespace engine {
namespace {
// Frame times add up with rounding error; a call due within this much of now is due.
constexpr double kTimeSlack = 1e-9;
}  // namespace

void AdCallbackQueue::After(double seconds, std::function<void()> fn) {
  if (!(seconds > 0)) {
    world_.Post(std::move(fn));
    return;
  }
  pending_.push_back({world_.RealTime() + seconds, nextSeq_++, std::move(fn)});
}

void AdCallbackQueue::PostDue() {
  const double now = world_.RealTime() + kTimeSlack;
  std::vector<Call> due;
  auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                     [now](const Call& c) { return c.due > now; });
  std::move(split, pending_.end(), std::back_inserter(due));
  pending_.erase(split, pending_.end());
  std::sort(due.begin(), due.end(), [](const Call& a, const Call& b) {
    return a.due != b.due ? a.due < b.due : a.seq < b.seq;
  });
  for (Call& c : due)
    world_.Post(std::move(c.fn));
}

}  // namespace engine
