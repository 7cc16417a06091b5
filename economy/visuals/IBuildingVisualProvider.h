#pragma once

#include <memory>
#include <vector>

#include "engine/task/TaskFwd.h"

class BuildingVisual;
class MonetizationItemVisual;
class SpecialOfferVisual;
struct RewardContainer;

using RewardContainerRef = std::shared_ptr<const RewardContainer>;

// Building rewards drawn with their district banner.
class IBuildingVisualProvider {
 public:
  using VisualRef = std::shared_ptr<const BuildingVisual>;
  using VisualListRef = std::shared_ptr<const std::vector<VisualRef>>;

  virtual ~IBuildingVisualProvider() = default;
  // Fails for a missing or non-numeric icon id.
  virtual engine::Task<VisualRef> CreateViewData(RewardContainerRef reward) = 0;
  // One visual per container in input order; all start at once, and one failure fails the list.
  virtual engine::Task<VisualListRef> CreateViewData(std::vector<RewardContainerRef> lootBoxItems) = 0;
};

// Visuals of ad and purchase items; nothing asks for them yet.
class IMonetizationVisualProvider {
 public:
  using VisualRef = std::shared_ptr<const MonetizationItemVisual>;
  using VisualListRef = std::shared_ptr<const std::vector<VisualRef>>;

  virtual ~IMonetizationVisualProvider() = default;
  virtual engine::Task<VisualRef> CreateMonetizationViewData(RewardContainerRef reward) = 0;
  virtual engine::Task<VisualListRef> CreateMonetizationViewData(
      std::vector<RewardContainerRef> lootBoxItems) = 0;
};

// A special offer's visual from its own icon and name.
class ISpecialOfferVisualProvider {
 public:
  virtual ~ISpecialOfferVisualProvider() = default;
  // None for no container; fails for an empty payload or one that names no offer type.
  virtual engine::Task<std::shared_ptr<const SpecialOfferVisual>> GetSpecialOfferViewData(
      RewardContainerRef specialOfferVisualReward) = 0;
};
