#pragma once

#include <string>
#include <vector>

#include "engine/numeric/Value.h"
#include "startup/foundation/AnalyticsParameter.h"

// The ordered parameter list of one event, as a sender builds it. Keys are not checked: a key may repeat,
// and a key or value may be empty.
class AnalyticsParametersContainer {
 public:
  std::vector<AnalyticsParameter> Parameters;

  void Add(std::string key, engine::Value value);
  // The same container, for chains.
  AnalyticsParametersContainer& AddCustomParameter(std::string key, engine::Value value);
  void Add(AnalyticsParameter parameter);
  void Add(const AnalyticsParametersContainer& other);
  void Add(const std::vector<AnalyticsParameter>& parameters);
  const std::vector<AnalyticsParameter>& GetParameters() const { return Parameters; }
};

// A container that starts with the common block: "LevelProfile", "MapNum", "LapNum", "Subscription".
class AnalyticsParametersWithCommonData : public AnalyticsParametersContainer {
 public:
  AnalyticsParametersWithCommonData();
};

class AnalyticsParametersDirector {
 public:
  // "LevelProfile", "MapNum", "LapNum", "Subscription".
  static AnalyticsParametersContainer BuildCommonParameters();
  // "EnergyBalance", "TicketsBalance", "PlayerPower", "AuthorityBalance", "RublesBalance", "UsdBalance",
  // "SeedsBalance".
  static AnalyticsParametersContainer BuildBalanceParameters();
};

// Appenders of the player's values, read afresh from the common data cache for every parameter. Without a
// bound cache a parameter goes out with a null value, and the first such read logs an error.
class AnalyticsPlayerStatsBuilder {
 public:
  static AnalyticsParametersContainer& AddPlayerLevel(AnalyticsParametersContainer& container);
  static AnalyticsParametersContainer& AddPlayerMap(AnalyticsParametersContainer& container);
  static AnalyticsParametersContainer& AddPlayerLap(AnalyticsParametersContainer& container);
  // The premium subscription's product id for a premium player, else the empty text.
  static AnalyticsParametersContainer& AddSubscription(AnalyticsParametersContainer& container);
  static AnalyticsParametersContainer& AddPlayerPower(AnalyticsParametersContainer& container);
  static AnalyticsParametersContainer& AddIsPremium(AnalyticsParametersContainer& container);
};

class AnalyticsBalanceBuilder {
 public:
  static AnalyticsParametersContainer& AddRubBalance(AnalyticsParametersContainer& container);
  static AnalyticsParametersContainer& AddUsdBalance(AnalyticsParametersContainer& container);
  static AnalyticsParametersContainer& AddSeedsBalance(AnalyticsParametersContainer& container);
  static AnalyticsParametersContainer& AddMinigameTicketsBalance(AnalyticsParametersContainer& container);
  static AnalyticsParametersContainer& AddEnergyBalance(AnalyticsParametersContainer& container);
  static AnalyticsParametersContainer& AddAuthorityBalance(AnalyticsParametersContainer& container);
};
