#pragma once

#include <cstdint>
#include <string>

#include "engine/Enum.h"
#include "engine/serialization/Record.h"

// What makes a row of the features' table a candidate for an automatic show.
//   OnLogin: once per play run, when the game has become ready;
//   OnStart: when its feature reports that the type has become available;
//   OnCondition: on a return to the board while its condition holds, once per play run;
//   OnFeatureTrigger: shown at the feature's request, outside cycles.
DROMAK_ENUM(EAutoShowTriggerType, std::int32_t, OnLogin = 0, OnStart = 1, OnCondition = 2,
            OnFeatureTrigger = 3)

// Why the queue shows a popup; None while idle. Condition is declared, nothing shows with it.
DROMAK_ENUM(EPopupShowSource, std::int32_t, None = 0, Cycle = 1, Condition = 2, FeatureTrigger = 3)

// A row of the FeaturesAutoShowParameters table: whether and when one popup type of a feature shows by
// itself. A row is known by its (FeatureId, Type) pair; an empty Type is a value of its own in that key
// and matches every type when a feature reports availability or asks for a show.
struct FeatureAutoShowParametersData {
  std::string FeatureId;
  std::string Type;
  bool AutoShowEnabled = false;
  // A universal condition id; empty holds.
  std::string Condition;
  // Successful shows of this row's key in one play run; a key never shown passes whatever it holds.
  std::int32_t MaxShowPerSession = 0;
  // The higher value wins.
  std::int32_t AutoShowPriority = 0;
  EAutoShowTriggerType AutoShowTrigger = EAutoShowTriggerType::OnLogin;

  DROMAK_RECORD(FeatureAutoShowParametersData, FeatureId, Type, AutoShowEnabled, Condition, MaxShowPerSession,
                AutoShowPriority, AutoShowTrigger)

  friend bool operator==(const FeatureAutoShowParametersData&,
                         const FeatureAutoShowParametersData&) = default;
};

// The row of the CommonAutoShowParameters table (only the first is used): the limits every cycle shares.
struct CommonAutoShowParametersData {
  // Successful shows of all cycles together in one play run; shows at a feature's request do not count.
  std::int32_t MaxAutoShowsPerSession = 0;
  // The cooldown after each popup shown by a cycle; 0 or less is none.
  float DelayAfterAutoShowSeconds = 0;
  // Popups of the cycle that runs once the game has become ready.
  std::int32_t SessionStartWindowShowAmount = 0;
  // Popups of a cycle on a return to the board or when a feature becomes available.
  std::int32_t SessionWindowShowAmount = 0;

  DROMAK_RECORD(CommonAutoShowParametersData, MaxAutoShowsPerSession, DelayAfterAutoShowSeconds,
                SessionStartWindowShowAmount, SessionWindowShowAmount)

  friend bool operator==(const CommonAutoShowParametersData&, const CommonAutoShowParametersData&) = default;
};
