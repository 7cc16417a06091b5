/*
 * Supplies a lazy wrapper and an in-memory reward catalogue for tests. A test fills the public ids
 * list, and HasItem and the single-id WithId search it on every call, so ids may change between
 * calls. The other queries give fixed answers that ignore the list.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/EItemType.h"
#include "core/RewardContainer.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "engine/di/Deps.h"

// Stand-ins the mini-games' game tests share.
namespace minigame_test_doubles {

template <class T>
engine::di::Lazy<T> LazyOf(std::shared_ptr<T> value) {
  // The lambda holds its own shared_ptr copy, so the object lives at least as long as the stored
  // factory, even after the caller drops its pointer.
  return engine::di::Lazy<T>([value] { return value; });
}

// A catalogue of the ids it is given, each a reward of its own id, of the item type and amount it is made
// with.
class Catalogue final : public ILootboxDataProvider {
 public:
  Catalogue() = default;
  Catalogue(EItemType itemType, std::int32_t countMax) : itemType_(itemType), countMax_(countMax) {}

  std::vector<std::string> ids;

  bool IsDataReady() const override { return true; }
  bool HasItem(const std::string& id) const override { return Has(id); }
  // True even for an id that HasItem rejects, so availability never filters anything here.
  bool IsAvailable(const std::string&) const override { return true; }
  bool IsAvailable(const RewardContainer*) const override { return true; }
  RewardContainerPtr WithId(const std::string& id) const override {
    if (!Has(id)) return nullptr;
    // Each lookup builds a new container, so changing one result leaves later lookups of the same
    // id untouched.
    auto reward = std::make_shared<RewardContainer>();
    reward->Id = id;
    reward->ItemType = itemType_;
    reward->CountMax = countMax_;
    return reward;
  }
  RewardContainerPtr FirstOrDefault(const Predicate&) const override { return nullptr; }
  RewardContainerList Where(const Predicate&) const override { return {}; }
  // Unlike the single-id overload, this returns an empty list even for ids that are present.
  RewardContainerList WithId(const std::vector<std::string>&) const override { return {}; }
  RewardContainerList WithType(EItemType) const override { return {}; }
  bool HaveItem(const std::string&, EItemType) const override { return false; }
  std::vector<std::string> SortedByClosestAmount(const std::vector<std::string>&, EItemType, std::int32_t,
                                                 std::int32_t) const override {
    return {};
  }

 private:
  bool Has(const std::string& id) const { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
  EItemType itemType_ = EItemType::None;
  std::int32_t countMax_ = 0;
};

}  // namespace minigame_test_doubles
