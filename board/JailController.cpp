/*
 * Applies the two ways out of jail: a double raises authority and publishes an event, while a
 * payment takes roubles and lowers authority. The jail tile keeps the escape flag; this class only
 * reads it.
 */
#include "board/JailController.h"

#include <memory>
#include <utility>

#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/IJailDataProvider.h"
#include "board/MapTile_Jail.h"
#include "core/MEvent.h"
#include "economy/currency/Economy.h"
#include "core/playevents/PlayEvent.h"
#include "player/IAuthorityController.h"

JailController::JailController(std::shared_ptr<IJailDataProvider> dataProvider,
                               std::shared_ptr<IAuthorityController> authorityController)
    : _dataProvider(std::move(dataProvider)), _authorityController(std::move(authorityController)) {}

bool JailController::IsPlayerInJailWithoutEscape() {
  if (!Game::inst || !Game::inst->hero) return false;
  // The cast gives null for a hero not yet placed or on another kind of tile, and both answer
  // false.
  const auto* jail = dynamic_cast<const MapTile_Jail*>(Game::inst->hero->CurrentTile());
  return jail && !jail->HasEscaped();
}

void JailController::OnDoubleDiceRelease(std::int32_t attempts) {
  _authorityController->AddAuthority(_dataProvider->GetData().GainOfAuthority);
  PlayEvent_EscapeJail escape;
  escape.attempts = attempts;
  MEvent::Trigger(escape);
}

Currency JailController::GetReleasePrice() const {
  const JailData& data = _dataProvider->GetData();
  const std::int32_t income = Game::inst ? Game::inst->GetRoundIncomeMax(true).Get(EItemType::RUB).amount : 0;
  Currency price = Currency(EItemType::RUB, income) * data.PenaltyPercent;
  const Currency held = Economy::Get(EItemType::RUB);
  // The cap comes before the minimum. With a penalty of 500, holding 300 makes the price 300;
  // holding 0 makes it MinReleasePrice, which is then more than the player has.
  if (held.amount < price.amount) price.amount = held.amount;
  if (price.amount == 0) price.amount = data.MinReleasePrice;
  return price;
}

Currency JailController::ReleaseByPay() {
  const Currency price = GetReleasePrice();
  // Taken before the purchase, as the result is the drop in balance and not the price.
  const std::int32_t before = Economy::Get(EItemType::RUB).amount;
  auto info = std::make_shared<BuyItemInfo>();
  info->MechanicName = EMechanicName::Map;
  info->MechanicDetail = EMechanicDetail::Jail;
  Economy::Buy(CurrencyContainer::RUB(price.amount), info, true);
  _authorityController->AddAuthority(-_dataProvider->GetData().LossOfAuthority);
  return Currency(EItemType::RUB, before - Economy::Get(EItemType::RUB).amount);
}
