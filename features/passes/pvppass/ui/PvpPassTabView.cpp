/*
 * Redraws a scrolling reward page from one data snapshot. Draw fills the two lines of cells, sizes
 * the rail from the longer line and passes the resulting height to the footer, which places the
 * bonus block and sets the content's height. Cells and rail points are made on demand and reused,
 * so a shorter snapshot only hides the surplus. Clicks travel the other way, from the child
 * controls through subscriptions kept here to the view's four events. The buttons and the bonus
 * block report only after Awake has run, while a cell is connected when it is made.
 */
#include "features/passes/pvppass/ui/PvpPassTabView.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/passes/calendar/ui/CalendarBonusClaimAllButton.h"
#include "features/passes/dromakpass/ui/DromakPassInfiniteRewardView.h"
#include "features/passes/dromakpass/ui/DromakPassRewardView.h"
#include "features/passes/pvppass/PvpPassData.h"
#include "features/passes/pvppass/ui/PvpPassRailPointView.h"

namespace {

void PvpPassSetHeight(engine::RectTransform& rect, float height) {
  rect.SetSizeDelta({rect.sizeDelta().x, height});
}

void PvpPassSetY(engine::RectTransform& rect, float y) { rect.SetAnchoredPosition({rect.anchoredPosition().x, y}); }

}  // namespace

// The _wired flag makes a second call return at once, so one click cannot raise the same event
// twice.
void PvpPassTabView::Awake() {
  if (_wired) return;
  _wired = true;
  if (_premiumButton) _premiumToken = _premiumButton->onClick.AddListener([this] { OnPremiumClicked.Raise(); });
  if (_claimAllButton && _claimAllButton->UseButton())
    _claimAllToken = _claimAllButton->UseButton()->onClick.AddListener([this] { OnClaimAllClicked.Raise(); });
  if (_bonusView)
    _clicks.Add(_bonusView->OnClaimClicked().Subscribe([this](engine::rx::Unit) { OnInfiniteRewardClicked.Raise(); }));
}

// The button listeners go by their tokens and the cell and bonus subscriptions go with _clicks.
// All of them capture this, so none may outlive the view.
void PvpPassTabView::OnDestroy() {
  if (_premiumButton) _premiumButton->onClick.RemoveListener(_premiumToken);
  if (_claimAllButton && _claimAllButton->UseButton()) _claimAllButton->UseButton()->onClick.RemoveListener(_claimAllToken);
  _clicks.Dispose();
  Teardown();
}

// Clears the outside listeners only. The view's own subscriptions to its controls stay, so a
// listener added afterwards still gets clicks.
void PvpPassTabView::Teardown() {
  OnRewardClicked.Clear();
  OnPremiumClicked.Clear();
  OnClaimAllClicked.Clear();
  OnInfiniteRewardClicked.Clear();
}

void PvpPassTabView::Draw(const PvpPassTabData& data) {
  DrawLine(data.FreeRewards, PvpPassLines::Free);
  DrawLine(data.PremiumRewards, PvpPassLines::Premium);
  // The longer line decides: 3 free and 5 premium rewards give a rail of 5 levels.
  const auto levels = static_cast<std::int32_t>(std::max(data.FreeRewards.size(), data.PremiumRewards.size()));
  const float lineHeight = DrawRail(levels, data.ReachedLevel);
  DrawFooter(lineHeight, data.ShowInfiniteReward);
  if (data.ShowInfiniteReward) DrawBonus(data);
  // Hidden only when both flags are set; with HasPass alone the button stays.
  if (_premiumButton) _premiumButton->gameObject().SetActive(!(data.HasPass && data.HasPassPlus));
  if (_claimAllButton) {
    if (data.CanClaimAll)
      _claimAllButton->Activate();
    else
      _claimAllButton->Deactivate();
    if (data.HasPass)
      _claimAllButton->SetPremium();
    else
      _claimAllButton->SetCommon();
  }
}

void PvpPassTabView::DrawLine(const std::vector<PvpPassRewardCardData>& rewards, std::int32_t line) {
  auto& cells = line == PvpPassLines::Free ? _freeCells : _premiumCells;
  const engine::Template& cellTemplate = line == PvpPassLines::Free ? _freeCellTemplate : _premiumCellTemplate;
  engine::RectTransform* container = (line == PvpPassLines::Free ? _freeContainer : _premiumContainer).get();
  // Only the shortfall is made: 4 cells and 6 rewards add two. The break on a missing component
  // matters, since cells would not grow and the loop would not end.
  while (cells.size() < rewards.size() && cellTemplate.IsValid() && container) {
    auto* cell = engine::Instantiate(cellTemplate, container).GetComponent<DromakPassRewardView>();
    if (!cell) break;
    cells.push_back(cell);
    // Subscribed once, at creation, so redrawing a reused cell adds no second handler. The cell
    // sends its own level and line, and the handler captures no index.
    _clicks.Add(cell->OnClaimButtonClicked().Subscribe([this](const std::pair<std::int32_t, std::int32_t>& click) {
      OnRewardClicked.Raise(click.first, click.second);
    }));
  }
  for (std::size_t i = 0; i < cells.size(); ++i) {
    DromakPassRewardView* cell = cells[i].get();
    if (!cell) continue;
    const bool shown = i < rewards.size();
    cell->gameObject().SetActive(shown);
    if (!shown) continue;
    const auto level = static_cast<std::int32_t>(i) + 1;
    const DromakPassRewardModel model{rewards[i].Icon, rewards[i].Amount};
    cell->Initialize(line, level, model);
    // A level without a reward on this line keeps its place but shows no picture and no amount.
    const bool empty = model.IsEmpty();
    if (cell->_rewardImage) cell->_rewardImage->gameObject().SetActive(!empty);
    if (cell->_rewardAmountText) cell->_rewardAmountText->gameObject().SetActive(!empty);
    cell->SetRewardState(rewards[i].State);
  }
}

float PvpPassTabView::DrawRail(std::int32_t levels, std::int32_t reached) {
  while (static_cast<std::int32_t>(_railPoints.size()) < levels && _railPointTemplate.IsValid() && _railContainer) {
    auto* point = engine::Instantiate(_railPointTemplate, _railContainer.get()).GetComponent<PvpPassRailPointView>();
    if (!point) break;
    _railPoints.push_back(point);
  }
  for (std::size_t i = 0; i < _railPoints.size(); ++i) {
    PvpPassRailPointView* point = _railPoints[i].get();
    if (!point) continue;
    const auto index = static_cast<std::int32_t>(i);
    point->gameObject().SetActive(index < levels);
    if (index < levels) point->Draw(index + 1, index < reached);
  }
  // The last cell has no gap after it, so one gap of 17 is taken off: 3 levels give 62 + 501 - 17
  // = 546. Without levels the height is 0.
  const float lineHeight = levels >= 1 ? _lineHeaderHeight + _levelStep * levels - (_levelStep - _cellHeight) : 0;
  if (_railContainer) PvpPassSetHeight(*_railContainer, lineHeight);
  const float span = std::max(0.0f, _levelStep * static_cast<float>(levels - 1));
  if (_railTrack) {
    PvpPassSetHeight(*_railTrack, span + _railTrackPadding);
    // Half the height is added because the track is placed by its middle, which keeps its top edge
    // at _railTrackOffset. For 3 levels the height is 486 and y is -248.
    PvpPassSetY(*_railTrack, -((span + _railTrackPadding) / 2 + _railTrackOffset));
  }
  if (_railSlider) {
    if (auto* sliderRect = _railSlider->gameObject().GetComponent<engine::RectTransform>()) {
      PvpPassSetHeight(*sliderRect, span + _railLeadIn);
      // Lines up the top edges of the slider and the taller track: (486 - 461) / 2 = 12.5 for 3
      // levels.
      PvpPassSetY(*sliderRect, ((span + _railTrackPadding) - (span + _railLeadIn)) / 2);
    }
    _railSlider->SetMinValue(0);
    _railSlider->SetMaxValue(1);
    // Level 1 fills the lead-in and each further level one step. With 3 levels, reached 2 gives
    // (127 + 167) / 461, about 0.64, and reached 3 or more gives 1.
    const float filled = reached < 1 || levels < 1 ? 0.0f
                                     : (_railLeadIn + _levelStep * static_cast<float>(std::min(reached - 1, levels - 1))) /
                                           (span + _railLeadIn);
    _railSlider->SetValueWithoutNotify(filled);
  }
  return lineHeight;
}

void PvpPassTabView::DrawFooter(float lineHeight, bool showBonus) {
  // Here y counts downwards from the content's top, so it is negated when used as a position. With
  // 3 levels the lines end at 893.3, the bonus block starts at 953.3, and a 220 high block makes
  // the content 1403.9 high.
  float y = _contentTopOffset + lineHeight;
  if (_bonusContainer) {
    _bonusContainer->gameObject().SetActive(showBonus);
    if (showBonus) {
      PvpPassSetY(*_bonusContainer, -(y + _blockGap));
      y += _blockGap + _bonusContainer->sizeDelta().y;
    }
  }
  if (_content) PvpPassSetHeight(*_content, y + _contentBottomPadding);
}

// Called only while the block is shown, so a hidden block keeps its last texts and counts.
void PvpPassTabView::DrawBonus(const PvpPassTabData& data) {
  if (_bonusDescription) _bonusDescription->SetText(data.InfiniteRewardDescription);
  if (!_bonusView) return;
  _bonusView->SetRewardVisual(data.InfiniteRewardIcon, data.InfiniteRewardAmount);
  _bonusView->UpdateView(data.InfiniteRewardAvailable);
  _bonusView->UpdateClaimedCount(data.InfiniteRewardClaimed);
}
