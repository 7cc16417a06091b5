#include "core/ComponentPool.h"

#include <exception>
#include <utility>

namespace component_pool_detail {

std::string ShortClassName(const std::string& qualified) {
  // The last "::" outside template arguments.
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < qualified.size(); ++i) {
    const char c = qualified[i];
    if (c == '<') ++depth;
    if (c == '>') --depth;
    if (depth == 0 && c == ':' && i + 1 < qualified.size() && qualified[i + 1] == ':') start = i + 2;
  }
  return qualified.substr(start);
}

engine::Task<> NextFramePostLateUpdate(engine::CancellationToken token) {
  const int frame = engine::Time::frameCount();
  do {
    co_await engine::Yield(engine::PlayerLoopTiming::PostLateUpdate, token);
  } while (engine::Time::frameCount() == frame);
}

engine::Task<> DropOutcome(engine::Task<> task) {
  try {
    co_await std::move(task);
  } catch (...) {
    // Prewarming is best effort; its callers have nothing to do with a failure.
  }
}

}  // namespace component_pool_detail
