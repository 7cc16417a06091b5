#include "startup/ContainerPrewarm.h"

#include "engine/Time.h"
#include "engine/task/Waits.h"

// Named rather than anonymous: coroutine frames of this file hold its types.
namespace container_prewarm_detail {

struct State {
  bool started = false;
  int analysed = 0;
  std::vector<ContainerPrewarmer::Type> types;
};

State& Current() {
  static State state;
  return state;
}

}  // namespace container_prewarm_detail

using namespace container_prewarm_detail;

void ContainerPrewarmer::SetTypes(std::vector<Type> types) {
  Current().types = std::move(types);
}

int ContainerPrewarmer::AnalysedCount() {
  return Current().analysed;
}

void ContainerPrewarmer::Reset() {
  Current().started = false;
  Current().analysed = 0;
}

engine::Task<> ContainerPrewarmer::PrewarmAsync() {
  auto& state = Current();
  if (state.started) co_return;
  state.started = true;
  auto stopwatch = engine::Stopwatch::StartNew();
  // A copy: the list may be replaced while the scan waits for the next frame.
  const auto types = state.types;
  for (const auto& type : types) {
    if (!type.analyse) continue;
    try {
      type.analyse();
    } catch (...) {
      // A type that cannot be analysed is skipped; the container reports it when it is really created.
    }
    ++state.analysed;
    if (stopwatch.ElapsedMilliseconds() > BudgetMs) {
      co_await engine::Yield();
      stopwatch.Restart();
    }
  }
}
