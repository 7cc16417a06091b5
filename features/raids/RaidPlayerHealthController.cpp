/*
 * Changes and reports the raid health of units, a fraction from 0 to 1 that lives in the raid
 * storage and not in this class. Healing and reviving both go through SetDromakHealth, which
 * clamps, saves and raises the change event, so that rule is kept in one place. The deck decides
 * which units a group heal or a damage check looks at, while calls by id go straight to the
 * storage.
 */
#include "features/raids/RaidPlayerHealthController.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <variant>

#include "characters/DromakCard.h"
#include "engine/Log.h"
#include "engine/math/Mathf.h"
#include "features/raids/IPlayerDeckController.h"
#include "features/raids/IRaidMainDataProvider.h"
#include "features/raids/IRaidStorage.h"
#include "features/raids/QaTraceRaid.h"
#include "features/raids/RaidModel.h"
#include "ui/StatContainers.h"

RaidPlayerHealthController::RaidPlayerHealthController(std::shared_ptr<IRaidStorage> storage,
                                                       std::shared_ptr<IRaidMainDataProvider> main,
                                                       std::shared_ptr<IPlayerDeckController> deck)
    : _storage(std::move(storage)), _main(std::move(main)), _deck(std::move(deck)) {}

void RaidPlayerHealthController::LogMissing(std::int32_t id) {
  engine::Log::Error("[RaidPlayerHealthController] DromakInfo not found for id: " + std::to_string(id));
}

void RaidPlayerHealthController::HealAllDromaks() {
  const auto data = _main->Data();
  // Without main data the share is 0, so the heal leaves the amounts as they are.
  const float share = data ? data->AdvHealPercent() : 0.0f;
  for (const DromakCard& card : _deck->GetAllAvailableCards()) {
    const auto info = _storage->GetDromakInfo(card.ID);
    // Fallen units stay fallen, as only ReviveDromak brings them back. With a share of 0.25,
    // health 0.5 becomes 0.75, 0.9 is capped at 1 and 0 is skipped.
    if (!info || info->Health == 0.0f) continue;
    SetDromakHealth(card.ID, std::min(info->Health + share, 1.0f));
  }
  QA_TRACE(QaTraceRaid::RaidSquad(_storage.get(), "heal"));
}

void RaidPlayerHealthController::ReviveDromak(std::int32_t id) {
  // Checked first so that the revived event is not raised for a unit without a record.
  if (!_storage->GetDromakInfo(id)) {
    LogMissing(id);
    return;
  }
  SetDromakHealth(id, 1.0f);
  QA_TRACE(QaTraceRaid::RaidSquad(_storage.get(), "revive"));
  // Raised after the new health is saved, so listeners that read it see 1, and after any health
  // change event.
  _onRevived.Raise(id);
}

float RaidPlayerHealthController::GetDromakHealth(std::int32_t id) const {
  const auto info = _storage->GetDromakInfo(id);
  if (!info) {
    LogMissing(id);
    return 0;
  }
  return info->Health;
}

void RaidPlayerHealthController::SetDromakHealth(std::int32_t id, float value) {
  auto info = _storage->GetDromakInfo(id);
  if (!info) {
    LogMissing(id);
    return;
  }
  const float previous = info->Health;
  info->Health = std::clamp(value, 0.0f, 1.0f);
  // The record is changed as a local copy and has to be written back whole, which also keeps its
  // card. Saving comes before the event so that listeners read the new value.
  _storage->SetDromakInfo(id, *info);
  // The event compares the clamped value, so setting 1.5 on a unit already at 1 saves the record
  // but raises nothing.
  if (!engine::Mathf::Approximately(previous, info->Health)) _onHealthChanged.Raise(id, previous, info->Health);
}

float RaidPlayerHealthController::GetDromakMaxHealth(std::int32_t id) const {
  const auto info = _storage->GetDromakInfo(id);
  if (!info || !info->Card) {
    LogMissing(id);
    return 0;
  }
  const StatResult hp = info->Card->GetStatValue(EStatType::HP);
  if (!hp) return 0;
  // The stat may hold one of several types; an arithmetic one is converted to float and others
  // count as 0.
  return std::visit(
      [](const auto& value) -> float {
        using V = std::decay_t<decltype(value)>;
        if constexpr (std::is_arithmetic_v<V>)
          return static_cast<float>(value);
        else
          return 0.0f;
      },
      *hp);
}

bool RaidPlayerHealthController::HasAnyDamagedDromak() const {
  for (const DromakCard& card : _deck->GetAllAvailableCards()) {
    const auto info = _storage->GetDromakInfo(card.ID);
    // Matches what HealAllDromaks can improve: full and fallen units do not count.
    if (info && info->Health > 0.0f && info->Health < 1.0f) return true;
  }
  return false;
}
