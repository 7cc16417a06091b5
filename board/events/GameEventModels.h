#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/serialization/Record.h"

// The saved state of one running event: its template, its id and the laps it has left. The save format
// tags each entry with its class, nested classes written as "Outer+Inner".
struct GameEventModel {
  virtual ~GameEventModel() = default;

  std::string EventSubtype;
  std::int32_t EventID = 0;
  // Null only in an entry imported from a legacy save without its counter; reads as 0 laps left.
  std::optional<std::int32_t> LapCount = 0;

  std::int32_t LapsLeft() const { return LapCount.value_or(0); }

  DROMAK_RECORD(GameEventModel, EventSubtype, EventID, LapCount)
};

// A fee change also keeps its drawn change.
struct ChangeFeeEventModel : GameEventModel {
  float Amount = 0;

  DROMAK_DERIVED_RECORD(ChangeFeeEventModel, GameEventModel, Amount)
};

// A goods-price change also keeps its drawn change.
struct ChangeGoodsPriceEventModel : GameEventModel {
  float Amount = 0;

  DROMAK_DERIVED_RECORD(ChangeGoodsPriceEventModel, GameEventModel, Amount)
};

namespace game_event_models {
inline constexpr const char* GameEventModelName = "GameEvents.Data.GameEventSO+GameEventModel";
inline constexpr const char* ChangeFeeEventModelName = "GameEvents.GameEvent_ChangeFee+ChangeFeeEventModel";
inline constexpr const char* ChangeGoodsPriceEventModelName =
    "GameEvents.GameEvent_ChangeGoodsPrice+ChangeGoodsPriceEventModel";
}  // namespace game_event_models

DROMAK_TYPE(GameEventModel, game_event_models::GameEventModelName)
DROMAK_TYPE(ChangeFeeEventModel, game_event_models::ChangeFeeEventModelName)
DROMAK_TYPE(ChangeGoodsPriceEventModel, game_event_models::ChangeGoodsPriceEventModelName)
