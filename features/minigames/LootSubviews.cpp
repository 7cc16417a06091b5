/*
 * Fills the loot views of the result popup, one class per kind of prize: each BeforeShow copies
 * its data into whichever widgets are assigned. The list view also moves: AfterShow starts
 * PlayAppear, which starts the endless WaveLoop once it completes. Two cancellation sources,
 * _appearCts for the appearance and _cts for the wave, end that motion, and both BeforeHide and
 * OnDestroy cancel them and restore the tiles. The lootbox view keeps its data after showing
 * because its hide swaps the sprite to the opened box.
 */
#include "features/minigames/LootSubviews.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "characters/ShardMozaicView.h"
#include "economy/presentation/ComplexItemView.h"
#include "economy/presentation/ItemFlexView.h"
#include "engine/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/task/WhenAll.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/ColorPresetBundle.h"
#include "ui/anim/FXAnimator.h"

namespace tw = engine::tween;

namespace {

// Cancelling comes before disposing so that coroutines holding the token learn of it; clearing the
// pointer makes a repeated call do nothing.
void CancelAndDispose(std::unique_ptr<engine::CancellationTokenSource>& source) {
  if (!source) return;
  source->Cancel();
  source->Dispose();
  source.reset();
}

}  // namespace

engine::Task<> CurrencyLootSubview::BeforeShow(const ResultViewData&,
                                               const std::shared_ptr<const ItemCommonVisualData>& data) {
  if (_flexView) {
    ItemFlexViewParams params;
    params.Item = data;
    _flexView->Show(params);
  }
  // Runs after Show, so the amount is hidden whatever Show did with it.
  if (data && data->ItemType == EItemType::Subscription) {
    if (_flexView) _flexView->HideAmount();
    SetActiveTriangleContainer(false);
  }
  return engine::CompletedTask();
}

// Copies the references and settings only. The cancellation sources are unique to their owner, so
// the copy starts with none, and with no recorded tiles or positions: it has no running wave.
ListLootSubview::ListLootSubview(const ListLootSubview& other)
    : LootSubview<ItemCommonVisualList>(other),
      _complexItemView(other._complexItemView),
      _resultContainer(other._resultContainer),
      _fxAnimator(other._fxAnimator),
      _appearDuration(other._appearDuration),
      _appearScaleFrom(other._appearScaleFrom),
      _appearEase(other._appearEase),
      _amplitude(other._amplitude),
      _frequency(other._frequency),
      _phaseDelay(other._phaseDelay) {}

engine::Task<> ListLootSubview::BeforeShow(const ResultViewData&,
                                           const std::shared_ptr<const ItemCommonVisualList>& data) {
  // Starts the container invisible and at the starting scale, so the list is filled unseen and
  // PlayAppear has something to animate from.
  if (_resultContainer) {
    _resultContainer->SetAlpha(0);
    _resultContainer->transform().SetLocalScale(engine::Vector3(_appearScaleFrom, _appearScaleFrom, _appearScaleFrom));
  }
  if (_complexItemView && data) _complexItemView->Show(data->Items);
  return engine::CompletedTask();
}

engine::Task<> ListLootSubview::AfterShow(const ResultViewData&, const std::shared_ptr<const ItemCommonVisualList>&) {
  if (_fxAnimator) _fxAnimator->PlayWithDelay(0.8f * _appearDuration);
  // Not awaited: this task ends while the appearance is still running. With _appearDuration 0.5
  // the wait below is 0.1, and the effect above gets a delay of 0.4.
  PlayAppear().Forget();
  engine::Wait settle = engine::Delay(0.2f * _appearDuration, engine::TimeKind::Scaled);
  co_await settle;
}

engine::Task<> ListLootSubview::PlayAppear() {
  CancelAndDispose(_appearCts);
  _appearCts = std::make_unique<engine::CancellationTokenSource>();
  const engine::CancellationToken token = _appearCts->Token();
  if (!_resultContainer) co_return;
  engine::ui::CanvasGroup& group = *_resultContainer;
  engine::Transform& container = group.transform();
  auto fade = tw::DOFade(group, 1, _appearDuration);
  fade->SetEase(tw::Ease::Linear);
  // The two scale steps together last as long as the fade: for a duration of 0.5, 0.3 to reach 0.9
  // and 0.2 to settle at 1.
  auto grow = tw::DOScale(container, 0.9f, _appearDuration * 0.6f);
  grow->SetEase(_appearEase);
  auto settle = tw::DOScale(container, 1.0f, _appearDuration * 0.4f);
  settle->SetEase(tw::Ease::InOutSine);
  auto scale = tw::MakeSequence();
  scale->Append(grow).Append(settle);
  // Ties the sequence to the transform, which is what StopWave kills by.
  scale->SetTarget(container);
  engine::Task<> both = engine::WhenAll(fade->AwaitForCompletion(), scale->AwaitForCompletion());
  engine::Task<> appear = both.AttachExternalCancellation(token);
  engine::Task<bool> ended = appear.SuppressCancellation();
  const bool cancelled = co_await ended;
  // The local token copy is checked before any member is used again, so a hide or destruction
  // during the appearance cannot start a wave.
  if (cancelled || token.IsCancellationRequested()) co_return;
  StartWave();
}

void ListLootSubview::StartWave() {
  CancelAndDispose(_cts);
  _cts = std::make_unique<engine::CancellationTokenSource>();
  _originalPositions.clear();
  _waveTiles = _complexItemView ? _complexItemView->ItemTransforms() : std::vector<engine::Ref<engine::Transform>>{};
  // An empty tile still gets a placeholder position, which keeps both lists matched by index.
  for (const engine::Ref<engine::Transform>& tile : _waveTiles)
    _originalPositions.push_back(tile ? tile->localPosition() : engine::Vector3());
  WaveLoop(_waveTiles, _cts->Token()).Forget();
}

engine::Task<> ListLootSubview::WaveLoop(std::vector<engine::Ref<engine::Transform>> tiles,
                                         engine::CancellationToken token) {
  float time = 0;
  float ramp = 0;
  while (!token.IsCancellationRequested()) {
    const std::size_t count = std::min(tiles.size(), _originalPositions.size());
    if (count == 0) co_return;
    // The swing grows to full height over half a second. Without it, tiles with a phase offset
    // would jump: at frequency 1 and delay 0.25, tile 1 has a sine of 1 already at time 0.
    if (ramp < 1) ramp = std::min(1.0f, ramp + 2 * engine::Time::deltaTime());
    for (std::size_t i = 0; i < count; ++i) {
      if (!tiles[i]) continue;
      // Each frame offsets the recorded rest position, not the current one, so the movement never
      // accumulates.
      engine::Vector3 position = _originalPositions[i];
      const float phase = 2 * std::numbers::pi_v<float> * _frequency * (time + _phaseDelay * static_cast<float>(i));
      position.y += ramp * _amplitude * std::sin(phase);
      tiles[i]->SetLocalPosition(position);
    }
    time += engine::Time::deltaTime();
    engine::Task<bool> next = engine::NextFrame(token).SuppressCancellation();
    // A cancelled wait leaves at once, without touching the tiles or members again.
    if (co_await next) co_return;
  }
}

// Puts the tiles back at rest.
void ListLootSubview::StopWave() {
  if (_resultContainer) {
    tw::Kill(*_resultContainer);
    tw::Kill(_resultContainer->transform());
  }
  // Cancelled before the positions are restored, so the loop does not move the tiles off them
  // again.
  if (_cts) _cts->Cancel();
  if (!_originalPositions.empty() && _complexItemView) {
    // Uses the tiles recorded by StartWave, since the positions belong to those and not to what
    // the item view may hold now.
    const std::size_t count = std::min(_waveTiles.size(), _originalPositions.size());
    for (std::size_t i = 0; i < count; ++i)
      if (_waveTiles[i]) _waveTiles[i]->SetLocalPosition(_originalPositions[i]);
  }
  CancelAndDispose(_cts);
}

engine::Task<> ListLootSubview::BeforeHide() {
  // Must precede StopWave: if killing the tweens ends PlayAppear's wait, the cancelled token still
  // keeps it from starting a new wave.
  if (_appearCts) _appearCts->Cancel();
  StopWave();
  CancelAndDispose(_appearCts);
  if (_complexItemView) _complexItemView->Hide();
  return engine::CompletedTask();
}

void ListLootSubview::OnDestroy() {
  CancelAndDispose(_appearCts);
  StopWave();
}

engine::Task<> LootboxLootSubview::BeforeShow(const ResultViewData&, const std::shared_ptr<const LootboxVisual>& data) {
  // Stored even when null, so that BeforeHide cannot open the box of an earlier prize.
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
  // Holds the hide back until the opening has had its time on screen.
  engine::Wait opening = engine::Delay(OpeningDuration, engine::TimeKind::Scaled);
  co_await opening;
}

engine::Task<> NoLootSubview::BeforeShow(const ResultViewData& viewData, const std::shared_ptr<const Empty>&) {
  if (_loseText) {
    // Without a style the text keeps its current colour; the lose text itself arrives as the upper
    // title.
    if (viewData.Style) _loseText->SetColor(viewData.Style->TryGetColor(EElementUI::CenterTitle));
    _loseText->SetText(viewData.LocalizedUpTitle);
  }
  return engine::CompletedTask();
}

engine::Task<> DromakShardsLootSubview::BeforeShow(const ResultViewData&,
                                                   const std::shared_ptr<const DromakShardsVisual>& data) {
  if (_flexView) {
    ItemFlexViewParams params;
    params.Item = data;
    _flexView->Show(params);
  }
  // The mosaic reads fields of the data and so needs it, while the flex view above is shown even
  // with null.
  if (_shardMozaic && data) _shardMozaic->Show(data->DromakIcon, data->RarityColor);
  return engine::CompletedTask();
}

engine::Task<> SpecialOffersSubSubview::BeforeShow(const ResultViewData&,
                                                   const std::shared_ptr<const SpecialOfferVisual>& data) {
  // Null data leaves the previous picture and name as they are.
  if (!data) return engine::CompletedTask();
  if (_image) _image->SetSprite(data->icon);
  if (_nameText) _nameText->SetText(data->LocalizedName);
  return engine::CompletedTask();
}
