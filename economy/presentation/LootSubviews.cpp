/*
 * Fills the widgets of each loot subview in the hooks that LootSubview awaits around its result
 * view. BeforeShow puts the content in place before the frame animates in, AfterShow runs once the
 * frame is shown, and BeforeHide finishes before the frame starts to leave. A show without a
 * record reaches the hooks as a null pointer, so they check it before reading from it.
 */
#include "economy/presentation/LootSubviews.h"

#include <utility>

#include "characters/ShardMozaicView.h"
#include "economy/presentation/ComplexItemView.h"
#include "economy/presentation/ItemFlexView.h"
#include "economy/presentation/RewardGridWaveAnimator.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/ColorPresetBundle.h"
#include "ui/anim/FXAnimator.h"

engine::Task<> CurrencyLootSubview::BeforeShow(const ResultViewData&,
                                               const std::shared_ptr<const ItemCommonVisualData>& data) {
  if (_flexView) {
    ItemFlexViewParams params;
    params.Item = data;
    _flexView->Show(params);
  }
  // This has to follow the tile's Show, which draws the amount, and the base class, which turns
  // the triangles on before this hook. Both happen again on the next show, so nothing needs
  // restoring.
  if (data && data->ItemType == EItemType::Subscription) {
    if (_flexView) _flexView->HideAmount();
    SetActiveTriangleContainer(false);
  }
  return engine::CompletedTask();
}

engine::Task<> ListLootSubview::BeforeShow(const ResultViewData&,
                                           const std::shared_ptr<const ItemCommonVisualList>& data) {
  if (_waveAnimator) _waveAnimator->PrepareForShow();
  if (_complexItemView && data) _complexItemView->Show(data->Items);
  return engine::CompletedTask();
}

engine::Task<> ListLootSubview::AfterShow(const ResultViewData&, const std::shared_ptr<const ItemCommonVisualList>&) {
  // With a duration of 1 second the effect starts after 0.8 and this hook ends after 0.2. Without
  // an animator both delays are 0.
  const float appearDuration = _waveAnimator ? _waveAnimator->_appearDuration : 0;
  if (_fxAnimator) _fxAnimator->PlayWithDelay(0.8f * appearDuration);
  if (_waveAnimator) {
    RewardGridWaveAnimator::Targets tiles;
    if (_complexItemView) tiles = _complexItemView->ItemTransforms();
    // Not awaited: the tiles go on appearing after the show has completed.
    _waveAnimator->PlayAppear(std::move(tiles)).Forget();
  }
  engine::Wait settle = engine::Delay(0.2f * appearDuration, engine::TimeKind::Scaled);
  co_await settle;
}

engine::Task<> ListLootSubview::BeforeHide() {
  // The appearance may still be running, so it is stopped before the tiles are hidden.
  if (_waveAnimator) _waveAnimator->StopAtRest();
  if (_complexItemView) _complexItemView->Hide();
  return engine::CompletedTask();
}

engine::Task<> LootboxLootSubview::BeforeShow(const ResultViewData&, const std::shared_ptr<const LootboxVisual>& data) {
  // Kept because BeforeHide gets no record. A null is stored too, so an earlier box cannot be
  // opened by mistake.
  _lootboxVisual = data;
  if (!data) return engine::CompletedTask();
  if (_boxTitle) _boxTitle->SetText(data->LocalizedName);
  if (_boxImage) _boxImage->SetSprite(data->VisualSizedData ? data->VisualSizedData->Closed() : nullptr);
  return engine::CompletedTask();
}

engine::Task<> LootboxLootSubview::BeforeHide() {
  // A box without an opened sprite keeps its closed one while it leaves.
  if (_lootboxVisual && _lootboxVisual->VisualSizedData && _lootboxVisual->VisualSizedData->Opened() && _boxImage)
    _boxImage->SetSprite(_lootboxVisual->VisualSizedData->Opened());
  if (_fxAnimator) _fxAnimator->PlayDefault();
  // Holds back the frame's hide while the box opens. The wait runs on scaled time and applies even
  // without an animator.
  engine::Wait opening = engine::Delay(OpeningDuration, engine::TimeKind::Scaled);
  co_await opening;
}

engine::Task<> NoLootSubview::BeforeShow(const ResultViewData& viewData, const std::shared_ptr<const Empty>&) {
  // The text comes from the view data, not from the record, so a null record is fine here.
  if (_loseText) {
    if (viewData.Style) _loseText->SetColor(viewData.Style->TryGetColor(EElementUI::CenterTitle));
    _loseText->SetText(viewData.LocalizedUpTitle);
  }
  return engine::CompletedTask();
}

engine::Task<> DromakShardsLootSubview::BeforeShow(const ResultViewData&,
                                                   const std::shared_ptr<const DromakShardsVisual>& data) {
  if (_flexView) {
    ItemFlexViewParams params;
    // The shards record is itself an item record, so the tile takes it directly.
    // CurrencyLootSubview's Serves accepts it as well, so Serves alone does not tell the two
    // subviews apart.
    params.Item = data;
    _flexView->Show(params);
  }
  if (_shardMozaic && data) _shardMozaic->Show(data->DromakIcon, data->RarityColor);
  return engine::CompletedTask();
}

engine::Task<> SpecialOffersSubSubview::BeforeShow(const ResultViewData&,
                                                   const std::shared_ptr<const SpecialOfferVisual>& data) {
  // Without a record the picture and name stay as they were, and the frame is still shown.
  if (!data) return engine::CompletedTask();
  if (_image) _image->SetSprite(data->icon);
  if (_nameText) _nameText->SetText(data->LocalizedName);
  return engine::CompletedTask();
}
