/*
 * Carries out the slide, price and level-up steps as free functions plus one small slide holder.
 * Slide is a coroutine that moves a panel frame by frame, and WindowSlide starts it on a window
 * and remembers where it ends, so that it can be cut short. LevelUp runs its checks first, then
 * pays, stores the raised card, raises the events and only then refreshes the host and builds the
 * report.
 */
#include "characters/windows/DromakWindowSteps.h"

#include <algorithm>
#include <array>
#include <memory>

#include <fmt/format.h>

#include "characters/DromakCard.h"
#include "characters/IDromakRarityDetailsProvider.h"
#include "characters/IDromaksStorage.h"
#include "characters/windows/IDromakWindowHost.h"
#include "core/MEvent.h"
#include "core/MFormat.h"
#include "core/VezaDB.h"
#include "core/playevents/PlayEvent.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/currency/Economy.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Waits.h"
#include "platform/AnalyticsDetails.h"
#include "platform/MSound.h"

namespace DromakWindowSteps {

bool IsHiddenStat(EStatType type) {
  static constexpr std::array<EStatType, 6> hidden = {EStatType::None,        EStatType::ExpRequired,
                                                      EStatType::Damage,      EStatType::MoveSpeed,
                                                      EStatType::AttackRange, EStatType::Power};
  return std::find(hidden.begin(), hidden.end(), type) != hidden.end();
}

// Holding exactly the price is enough: 50 against 50 gives false, 49 gives true. LevelUp decides
// by Economy::CanBuy instead of this check.
bool IsShort(const CurrencyContainer& price) {
  const Currency largest = price.GetLargestCurrency();
  return Economy::Get(largest.type).amount < largest.amount;
}

std::string PriceText(const CurrencyContainer& price) {
  return MFormat::CurrencyContainer(price, true, false, false);
}

namespace {

// Puts the panel at the curve's share of the way, clamped to 0..1: from x 100 to x 300 a share of
// 0.5 gives 200. Depth grows from 0 to the end's z, as the start point has none.
void Place(engine::RectTransform& rect, const engine::AnimationCurve& curve, engine::Vector2 start,
           engine::Vector3 end, float t) {
  const float d = engine::Mathf::Clamp01(curve.Evaluate(t));
  rect.SetPosition({start.x + (end.x - start.x) * d, start.y + (end.y - start.y) * d, end.z * d});
}

}  // namespace

// The parameters are taken by value because the coroutine goes on after its caller has returned.
engine::Routine Slide(engine::Ref<engine::RectTransform> rect, engine::Vector2 start, float seconds) {
  if (!rect) co_return;
  const engine::Vector3 end = rect->position();
  const engine::AnimationCurve curve = VezaDB::CURVE_EASE_IN_OUT();
  float elapsed = 0;
  // With zero or negative seconds the loop is skipped, which also avoids dividing by zero, and the
  // panel goes straight to the end.
  while (elapsed < seconds) {
    Place(*rect, curve, start, end, elapsed / seconds);
    co_await engine::NextFrame();
    // The panel can be destroyed while the routine waits for the next frame, so it is checked
    // again before use.
    if (!rect) co_return;
    elapsed += engine::Time::unscaledDeltaTime();
  }
  Place(*rect, curve, start, end, 1);
}

void WindowSlide::Start(engine::Component& window, engine::Ref<engine::RectTransform> rect,
                        engine::Vector2 start, float seconds) {
  // Stopping first puts a half-slid panel back at its end. Otherwise the position read below would
  // be somewhere along the way, and the new slide would finish there.
  Stop(window, rect.get());
  if (!rect) return;
  _slideEnd = rect->position();
  _slide = window.StartRoutine(Slide(std::move(rect), start, seconds));
}

void WindowSlide::Stop(engine::Component& window, engine::RectTransform* rect) {
  if (_slide.IsRunning()) {
    window.StopRoutine(_slide);
    // Only a slide that is still running moves the panel back. After a finished one the panel
    // stays wherever it has been put since.
    if (rect && _slideEnd) rect->SetPosition(*_slideEnd);
  }
  _slide = {};
}

void ResetContentScroll(engine::RectTransform* content) {
  if (!content) return;
  auto position = content->anchoredPosition();
  position.y = 0;
  content->SetAnchoredPosition(position);
}

// The card is changed in place and only past both checks, so an empty answer means it is as it
// was.
std::optional<Analytics::Data::DromaksDetails> LevelUp(DromakCard& card, const LevelUpServices& services,
                                                       const std::string& owner,
                                                       const std::optional<AssetReference>& upgradeSound) {
  if (!services.rarityDetails || !services.storage) return std::nullopt;
  const ERarity rarity = card.Rarity();
  // The button is off at the cap, but a tap queued before the last level-up must not pay for nothing.
  if (services.rarityDetails->IsMaxLevel(card)) {
    engine::Log::Warning(
        fmt::format("[{}] Dromak {} is already at its top level {}", owner, card.ID, card.level));
    return std::nullopt;
  }
  const CurrencyContainer cost = services.rarityDetails->CalculateUpgradeCost(card.level, rarity);
  if (!Economy::CanBuy(cost)) {
    if (services.host) services.host->ShowNotEnough(cost, "DromakUpgrade " + std::to_string(card.ID));
    return std::nullopt;
  }
  auto info = std::make_shared<BuyItemInfo>();
  // Purchase data is filled before the level rises, the events and the report after it: going from
  // 4 to 5 buys "dromak.upgrade.level.4" and reports level 5.
  info->purchaseItemID = fmt::format("dromak.upgrade.level.{}", card.level);
  info->MechanicName = EMechanicName::DromakUpgrade;
  info->MechanicDetail = EMechanicDetail::DromakUpgrade;
  info->UnitLevel = card.level;
  info->UnitRarity = static_cast<std::int32_t>(rarity);
  info->UnitRank = card.rank;
  Economy::Buy(cost, info, true);

  card.level += 1;
  // Stored before the events go out, so a handler that reads the storage finds the new level.
  services.storage->AddOrReplaceCard(card);

  PlayEvent_UpgradeDromak upgraded;
  upgraded.dromakID = card.ID;
  upgraded.level = card.level;
  MEvent::Trigger(upgraded);
  PlayEvent_UpgradeDromak_Levels levels;
  levels.dromakID = card.ID;
  levels.levelsUpgraded = 1;
  MEvent::Trigger(levels);
  PlayEvent_Upgrade_N_Dromaks_Levels nLevels;
  nLevels.dromakID = card.ID;
  nLevels.levelsUpgraded = 1;
  MEvent::Trigger(nLevels);

  if (upgradeSound && !upgradeSound->RuntimeKey.empty()) MSound::Play(upgradeSound);
  if (services.host) {
    services.host->DrawPower();
    services.host->RefreshGangDrawers();
  }

  Analytics::Data::DromaksDetails details;
  details.MechanicName = EMechanicName::DromakUpgrade;
  details.MechanicDetail = EMechanicDetail::ByPlayer;
  details.UnitId = std::to_string(card.ID);
  details.UnitRarity = static_cast<std::int32_t>(rarity);
  details.UnitLevel = card.level;
  details.UnitRank = card.rank;
  return details;
}

}  // namespace DromakWindowSteps
