#pragma once

#include <memory>
#include <vector>

#include "economy/presentation/LootSubview.h"
#include "economy/visuals/DromakVisual.h"
#include "economy/visuals/LootboxVisual.h"
#include "economy/visuals/MonetizationItemVisual.h"
#include "ui/items/ItemCommonVisualData.h"

namespace engine {
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class ComplexItemView;
class FXAnimator;
class ItemFlexView;
class RewardGridWaveAnimator;
class ShardMozaicView;

// The loot subviews of the shared router, one per kind of item visual, used by every reward popup.

// One item with its amount; a subscription shows no amount and no triangles.
class CurrencyLootSubview : public LootSubview<ItemCommonVisualData> {
 public:
  engine::Ref<ItemFlexView> _flexView;

 protected:
  engine::Task<> BeforeShow(const ResultViewData& viewData,
                            const std::shared_ptr<const ItemCommonVisualData>& data) override;
};

// Several items as a grid that fades and scales in, then waves; its hide puts the tiles back at rest.
class ListLootSubview : public LootSubview<ItemCommonVisualList> {
 public:
  engine::Ref<ComplexItemView> _complexItemView;
  engine::Ref<RewardGridWaveAnimator> _waveAnimator;
  engine::Ref<FXAnimator> _fxAnimator;

 protected:
  engine::Task<> BeforeShow(const ResultViewData& viewData,
                            const std::shared_ptr<const ItemCommonVisualList>& data) override;
  engine::Task<> AfterShow(const ResultViewData& viewData,
                           const std::shared_ptr<const ItemCommonVisualList>& data) override;
  engine::Task<> BeforeHide() override;
};

// A closed lootbox that opens as it leaves.
class LootboxLootSubview : public LootSubview<LootboxVisual> {
 public:
  static constexpr float OpeningDuration = 1.2f;

  engine::Ref<engine::ui::Image> _boxImage;
  engine::Ref<engine::ui::Text> _boxTitle;
  engine::Ref<FXAnimator> _fxAnimator;

 protected:
  engine::Task<> BeforeShow(const ResultViewData& viewData, const std::shared_ptr<const LootboxVisual>& data) override;
  engine::Task<> BeforeHide() override;

 private:
  std::shared_ptr<const LootboxVisual> _lootboxVisual;
};

// The lose text of a result without reward.
class NoLootSubview : public LootSubview<Empty> {
 public:
  engine::Ref<engine::ui::Text> _loseText;

 protected:
  engine::Task<> BeforeShow(const ResultViewData& viewData, const std::shared_ptr<const Empty>& data) override;
};

// Shards of one character: the shards item and the character's portrait on its rarity colour.
class DromakShardsLootSubview : public LootSubview<DromakShardsVisual> {
 public:
  engine::Ref<ItemFlexView> _flexView;
  engine::Ref<ShardMozaicView> _shardMozaic;

 protected:
  engine::Task<> BeforeShow(const ResultViewData& viewData,
                            const std::shared_ptr<const DromakShardsVisual>& data) override;
};

// A special offer's picture and name.
class SpecialOffersSubSubview : public LootSubview<SpecialOfferVisual> {
 public:
  engine::Ref<engine::ui::Image> _image;
  engine::Ref<engine::ui::Text> _nameText;

 protected:
  engine::Task<> BeforeShow(const ResultViewData& viewData,
                            const std::shared_ptr<const SpecialOfferVisual>& data) override;
};
