#include <benchmark/benchmark.h>

#include <cstddef>

#include "core/qa/QaTrace.h"
#include "core/qa/QaTraceEvents.h"
#include "tests/support/AllocationCounter.h"

namespace {

// An event written through the switch-only call with the trace off: the cost a feature's call site pays in a
// build with the switch while nobody traces. No allocation.
void BM_QaTraceDisabledEvent(benchmark::State& state) {
  QaTrace::Testing::Reset();
  std::size_t allocations = 0;
  {
    testing_support::AllocationScope scope;
    // Called directly, as the switch-only call expands in a build with the switch.
    for (auto _ : state) QaTrace::Event(QaTraceEvents::Currency, "type=RUB amount=100");
    allocations = scope.Count();
  }
  state.counters["allocs"] = static_cast<double>(allocations);
  if (allocations != 0) state.SkipWithError("an event with the trace off allocated");
}
BENCHMARK(BM_QaTraceDisabledEvent);

}  // namespace
