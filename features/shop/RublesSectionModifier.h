#pragma once

#include <memory>

#include "board/IMapsProvider.h"
#include "engine/di/Deps.h"
#include "features/shop/IShopSectionModifier.h"
#include "worldmap/districts/IDistrictsStorage.h"

// Rouble packs give more in later districts: each "Rubles" row carries the current district's multiplier.
// The row object itself is changed, so it keeps the multiplier of the district it was last read in.
class RublesSectionModifier final : public IShopSectionModifier {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IMapsProvider>, engine::di::Lazy<IDistrictsStorage>>;
  using Interfaces = engine::di::Implements<IShopSectionModifier>;

  static constexpr const char* Section = "Rubles";

  RublesSectionModifier(engine::di::Lazy<IMapsProvider> maps, engine::di::Lazy<IDistrictsStorage> districts)
      : maps_(std::move(maps)), districts_(std::move(districts)) {}

  std::string SectionName() const override { return Section; }
  ShopItemData& Modify(ShopItemData& row) override {
    const auto maps = maps_.Value();
    const auto districts = districts_.Value();
    if (maps && districts) row.RewardModifier = maps->GetMapTileIapModifier(districts->DistrictIndex());
    return row;
  }

 private:
  engine::di::Lazy<IMapsProvider> maps_;
  engine::di::Lazy<IDistrictsStorage> districts_;
};
