// The random-shards detail of the QA trace, declared with the trace's values in core/qa and defined here,
// beside the roster storage it asks.
#include <memory>
#include <optional>

#include "characters/IDromaksStorage.h"
#include "core/ServiceLocator.h"
#include "core/qa/QaTrace.h"
#include "core/qa/QaTraceEvents.h"
#include "core/qa/QaTraceValues.h"

void QaTraceValues::RandomShards(ERarity rarity, std::int32_t dromakId, std::int32_t amount,
                                 std::int32_t candidates) {
  if (!QaTrace::Enabled()) return;
  std::optional<bool> owned;
  try {
    if (const std::shared_ptr<IDromaksStorage> storage = LocatedService<IDromaksStorage>())
      owned = storage->HasDromakCard(dromakId);
  } catch (...) {
    // The line goes out without the ownership: the trace never fails its caller.
    owned.reset();
  }
  QaTrace::Event(QaTraceEvents::RandomShards, RandomShardsText(rarity, dromakId, amount, candidates, owned));
}
