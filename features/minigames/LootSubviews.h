#pragma once

#include <memory>
#include <vector>

#include "economy/presentation/LootSubview.h"
#include "economy/visuals/DromakVisual.h"
#include "economy/visuals/ItemCommonVisualData.h"
#include "economy/visuals/LootboxVisual.h"
#include "economy/visuals/MonetizationItemVisual.h"
#include "engine/math/Vector3.h"
#include "engine/task/Cancellation.h"
#include "engine/tween/Ease.h"

namespace engine {
class Transform;
namespace ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class ComplexItemView;
class FXAnimator;
class ItemFlexView;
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

// Several items as a grid that fades and scales in, then waves.
class ListLootSubview : public LootSubview<ItemCommonVisualList> {
 public:
  engine::Ref<ComplexItemView> _complexItemView;
  engine::Ref<engine::ui::CanvasGroup> _resultContainer;
  engine::Ref<FXAnimator> _fxAnimator;
  float _appearDuration = 0.4f;
  float _appearScaleFrom = 0.1f;
  engine::tween::Ease _appearEase = engine::tween::Ease::OutBack;
  float _amplitude = 5;
  // Cycles per second.
  float _frequency = 0.7f;
  // Seconds of wave time between one tile and the next.
  float _phaseDelay = 2;

  ListLootSubview() = default;
  ListLootSubview(const ListLootSubview& other);

  // The rest positions of the waving tiles, in order.
  const std::vector<engine::Vector3>& OriginalPositions() const { return _originalPositions; }

 protected:
  engine::Task<> BeforeShow(const ResultViewData& viewData,
                            const std::shared_ptr<const ItemCommonVisualList>& data) override;
  engine::Task<> AfterShow(const ResultViewData& viewData,
                           const std::shared_ptr<const ItemCommonVisualList>& data) override;
  engine::Task<> BeforeHide() override;
  void OnDestroy() override;

 private:
  engine::Task<> PlayAppear();
  void StartWave();
  engine::Task<> WaveLoop(std::vector<engine::Ref<engine::Transform>> tiles, engine::CancellationToken token);
  void StopWave();

  std::unique_ptr<engine::CancellationTokenSource> _cts;
  std::unique_ptr<engine::CancellationTokenSource> _appearCts;
  std::vector<engine::Vector3> _originalPositions;
  std::vector<engine::Ref<engine::Transform>> _waveTiles;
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
