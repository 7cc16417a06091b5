#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/EItemType.h"
#include "core/RewardContainer.h"

// The catalogue's containers are shared, never copied: every look-up hands out the catalogue's own
// objects. Features that scale an amount make a copy through ItemRewardFactory::UpdateContainer.
using RewardContainerPtr = std::shared_ptr<const RewardContainer>;
using RewardContainerList = std::vector<RewardContainerPtr>;

// The reward catalogue: every configured reward container by id and by type, with availability (rewards
// of disabled features, and boxes left with nothing to give, are unavailable) and two queries over the
// contents nested in lootboxes. Only the IsAvailable forms consider availability.
class ILootboxDataProvider {
 public:
  using Predicate = std::function<bool(const RewardContainer&)>;

  virtual ~ILootboxDataProvider() = default;

  // True once a complete catalogue has been built.
  virtual bool IsDataReady() const = 0;
  // Whether the catalogue has the id, available or not.
  virtual bool HasItem(const std::string& id) const = 0;
  // False only for an id marked unavailable; true for an id the catalogue lacks.
  virtual bool IsAvailable(const std::string& id) const = 0;
  // True for no container; otherwise its id is available and its item type is not disabled.
  virtual bool IsAvailable(const RewardContainer* reward) const = 0;
  // The container of the id; null, with an error line, when the catalogue lacks it.
  virtual RewardContainerPtr WithId(const std::string& lootboxId) const = 0;
  // The first container in table order that satisfies the predicate, or null.
  virtual RewardContainerPtr FirstOrDefault(const Predicate& predicate) const = 0;
  // Every container that satisfies the predicate, in table order.
  virtual RewardContainerList Where(const Predicate& predicate) const = 0;
  // The containers of the ids in their order; ids the catalogue lacks are logged and skipped.
  virtual RewardContainerList WithId(const std::vector<std::string>& ids) const = 0;
  // The containers of the type in table order; empty when no row has it.
  virtual RewardContainerList WithType(EItemType type) const = 0;
  // Whether the container of the id, or one nested in it through lootbox payloads, has the type.
  virtual bool HaveItem(const std::string& id, EItemType type) const = 0;
  // Of the given rewards that yield the type, at most `resultCount` ids that best cover `requiredAmount`
  // (enough before too little, fixed before drawn, then the closest), listed by ascending amount.
  virtual std::vector<std::string> SortedByClosestAmount(const std::vector<std::string>& idsToCompare,
                                                         EItemType type, std::int32_t requiredAmount,
                                                         std::int32_t resultCount) const = 0;
};
