#pragma once

#include <optional>
#include <string>

#include "economy/rewards/ILootboxDataProvider.h"
#include "engine/Event.h"
#include "platform/AnalyticsDetails.h"
#include "platform/AnalyticsMechanics.h"

// Opens a lootbox into its drawn contents: every payload entry once for a box without weights, else
// `OpensAmount` weighted draws. It grants nothing: the reward controller grants what comes back.
class ILootboxController {
 public:
  virtual ~ILootboxController() = default;

  // The catalogue's box of the id, reported; nothing (the miss logged) for an id the catalogue lacks.
  virtual std::optional<RewardContainerList> OpenLootbox(const std::string& lootboxId, EMechanicName mechanic,
                                                         EMechanicDetail detail) = 0;
  // The drawn catalogue containers in draw order, null where the catalogue lacks a drawn id; nothing for a
  // box without payload or with weights that do not line up with it.
  virtual std::optional<RewardContainerList> OpenLootbox(const RewardContainer& lootboxData,
                                                         EMechanicName mechanic, EMechanicDetail detail,
                                                         bool fireEvent) = 0;
  // Once per opening with fireEvent true of a box whose payload and weights are sound.
  virtual engine::Event<const Analytics::Data::LootboxDetails&>& OnLootboxOpened() = 0;
};
