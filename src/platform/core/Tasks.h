#pragma once
#include <future>

namespace engine {

/// How work handed to std::async runs: on a thread of its own where the program has threads;
/// deferred to its first get() in a browser page, which has none.
#ifdef __EMSCRIPTEN__
inline constexpr std::launch kOwnThread = std::launch::deferred;
#else
inline constexpr std::launch kOwnThread = std::launch::async;
#endif

}  // namespace engine
