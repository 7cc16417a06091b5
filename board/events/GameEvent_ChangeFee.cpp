/*
 * Scales a fee by a drawn change that lives in the saved entry rather than in this object.
 * Starting the event draws the value and stores it, and pricing reads it back on each call.
 */
#include "board/events/GameEvent_ChangeFee.h"

#include <array>

#include "board/events/GameEventRules.h"
#include "core/ServiceLocator.h"
#include "engine/numeric/Value.h"
#include "core/ILocalization.h"

float GameEvent_ChangeFee::amount() const {
  return SavedModel<ChangeFeeEventModel>("ChangeFeeEventModel")->Amount;
}

void GameEvent_ChangeFee::setAmount(float value) {
  auto model = SavedModel<ChangeFeeEventModel>("ChangeFeeEventModel");
  model->Amount = value;
  game_event_detail::Store(id(), model);
}

CurrencyContainer GameEvent_ChangeFee::ModifyPrice(const CurrencyContainer& price) const {
  // With an amount of 0.25, 100 becomes 125 and 10 becomes 12, the half being cut.
  return price * (amount() + 1.0f);
}

std::shared_ptr<GameEventModel> GameEvent_ChangeFee::CreateEventDataInner() const {
  auto model = std::make_shared<ChangeFeeEventModel>();
  if (eventInfo) model->Amount = game_event_rules::DrawValue(*eventInfo);
  return model;
}

void GameEvent_ChangeFee::OnStart(bool showWindow) {
  if (eventInfo) {
    CheckValueRange(*eventInfo);
    // Stored before the base start, so whatever that runs already reads the new amount.
    setAmount(game_event_rules::DrawValue(*eventInfo));
  }
  GameEventSO::OnStart(showWindow);
}

std::string GameEvent_ChangeFee::GetDescription() const {
  auto* locator = ServiceLocator::Instance();
  const auto texts = locator ? locator->Get<ILocalization>() : nullptr;
  if (!texts || !eventInfo) return {};
  const std::array<engine::Value, 1> args{engine::Value(eventInfo->DurationInLaps())};
  return texts->GetFormat(eventInfo->LocalizationKey(), args);
}
