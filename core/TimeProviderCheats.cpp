/*
 * Adds a console command that ends a shop item's limit timer by rewriting its stored event,
 * without calling the time provider.
 */
#include "core/TimeProviderCheats.h"

#include "core/ITimeProviderStorage.h"
#include "core/ServiceLocator.h"

namespace {

// The shop's purchase-limit timer key of an item (the shop's GetLimitsTimerKey rule).
std::string LimitsTimerKey(const std::string& itemId) {
  return "LimitsTimer_" + itemId;
}

}  // namespace

TimeProviderCheats::TimeProviderCheats(std::shared_ptr<engine::console::DebugConsole> console) {
  if (!console) return;
  console->Add("shop_skip_limits", "Ends the purchase-limit timer of a shop item",
               &TimeProviderCheats::Cmd_ShopSkipLimits, {{"itemId"}});
}

void TimeProviderCheats::Cmd_ShopSkipLimits(const std::string& itemId) {
  ServiceLocator* locator = ServiceLocator::Instance();
  if (!locator) return;
  const auto storage = locator->Get<ITimeProviderStorage>();
  if (!storage) return;
  const std::string key = LimitsTimerKey(itemId);
  EventModel model;
  // Stops here for an unknown item, because Set on a missing key could create an event.
  if (!storage->TryGet(key, model)) return;
  // With no duration the end time equals the start time, so the event reads as expired once now is
  // past its start.
  model.Duration = engine::TimeSpan::Zero();
  storage->Set(key, model);
}
