#pragma once
// Timing shared by the simulated advertising services: every callback reaches the game on the
// main thread at the start of a frame (through World::Post), never inside the call that caused it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Handle.h"

namespace engine {

class World;

/// Base of every advert listener: lets a service drop the callbacks of a listener that is gone
/// (a component removed with its scene before its advert loaded).
class AdListener {
 public:
  virtual ~AdListener() = default;
  std::weak_ptr<char> ListenerToken() const { return alive_.Watch(); }

 private:
  Lifetime alive_;
};

/// Callbacks waiting for their time, in unscaled seconds.
class AdCallbackQueue {
 public:
  explicit AdCallbackQueue(World& world) : world_(world) {}
  /// Delivers `fn` at the start of the first frame after `seconds` of unscaled time have passed
  /// (the next frame for 0 or less).
  void After(double seconds, std::function<void()> fn);
  /// Posts the callbacks whose time has come, in the order they were due; call once a frame.
  void PostDue();
  size_t Pending() const { return pending_.size(); }

 private:
  struct Call {
    double due;
    uint64_t seq;
    std::function<void()> fn;
  };
  World& world_;
  std::vector<Call> pending_;
  uint64_t nextSeq_ = 0;
};

/// Shows per ad unit or placement, for tests and the scenario query "adshown NAME".
class AdShowCounts {
 public:
  void Count(const std::string& name) { ++counts_[name]; }
  int Of(const std::string& name) const {
    auto it = counts_.find(name);
    return it == counts_.end() ? 0 : it->second;
  }

 private:
  std::map<std::string, int> counts_;
};

}  // namespace engine
