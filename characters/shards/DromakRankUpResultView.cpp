/*
 * Plays the rank-up result popup as one tween sequence. Show fills the widgets with the old values
 * and starts Animate; the end of the sequence and the close button both lead to Hide, which raises
 * OnClosed. The running sequence is the only state, and StopAnimation ends it before a new start,
 * a hide, a disable or the destruction. Widgets that are not set are skipped.
 */
#include "characters/shards/DromakRankUpResultView.h"

#include <string>

#include "characters/shards/RankUpViewData.h"
#include "characters/shards/StarContainerView.h"
#include "core/MFormat.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/MButton.h"

namespace {

using engine::tween::Ease;

// Counts a text from one value to another in short thousands; an unset text gives an empty step.
engine::tween::TweenPtr CountText(const engine::Ref<engine::ui::Text>& text, std::int32_t from,
                                  std::int32_t to, float duration) {
  // Shared by both callbacks, which outlive this function: the tween reads its start from it and
  // writes each step back.
  auto value = std::make_shared<int>(from);
  return engine::tween::ToInt([value] { return *value; },
                              [value, text](int v) {
                                *value = v;
                                if (text) text->SetText(MFormat::SplitThousands(v, true));
                              },
                              to, duration);
}

}  // namespace

void DromakRankUpResultView::WireButtons() {
  if (!_closeButton) return;
  // The callback checks this reference, so a click after the popup is gone does nothing.
  engine::Ref<DromakRankUpResultView> self(this);
  _closeButton->OnClickSet([self] {
    if (self) self->Hide();
  });
}

void DromakRankUpResultView::Show(const RankUpResultViewData& data) {
  gameObject().SetActive(true);
  if (_portrait) {
    _portrait->SetSprite(data.PortraitSprite);
    _portrait->SetEnabled(data.PortraitSprite != nullptr);
  }
  if (_rarityBackground) _rarityBackground->SetColor(data.RarityColor);
  if (_starContainer) _starContainer->Draw(data.Rank, data.RankSegment, data.MaxRank, false);
  if (_rankText) _rankText->SetText(std::to_string(data.Rank));
  if (_hpText) _hpText->SetText(MFormat::SplitThousands(data.HpBefore, true));
  if (_powerText) _powerText->SetText(MFormat::SplitThousands(data.PowerBefore, true));
  Animate(data);
}

void DromakRankUpResultView::PutPanelBelow() {
  if (!_panel) return;
  // One panel height under the resting position 0: a panel 400 high starts at y = -400, slides to
  // 0 and later returns to -400.
  _panel->SetAnchoredPosition({_panel->anchoredPosition().x, -_panel->rect().height});
}

void DromakRankUpResultView::Animate(const RankUpResultViewData& data) {
  // A second Show during the animation restarts it; OnClosed is not raised by this call.
  StopAnimation();
  if (!_panel) return;
  PutPanelBelow();
  const float height = _panel->rect().height;
  engine::Ref<DromakRankUpResultView> self(this);
  _sequence = engine::tween::MakeSequence();
  auto slideIn = engine::tween::DOAnchorPosY(*_panel, 0, _slideDuration);
  slideIn->SetEase(Ease::OutBack);
  _sequence->Append(slideIn);
  _sequence->Append(CountText(_hpText, data.HpBefore, data.HpAfter, _countDuration));
  // Joined, so both numbers count at the same time. With the defaults the sequence takes 0.35 +
  // 0.8 + 1.5 + 0.35 = 3.0 seconds.
  _sequence->Join(CountText(_powerText, data.PowerBefore, data.PowerAfter, _countDuration));
  _sequence->AppendInterval(_holdDuration);
  auto slideOut = engine::tween::DOAnchorPosY(*_panel, -height, _slideDuration);
  slideOut->SetEase(Ease::InBack);
  _sequence->Append(slideOut);
  _sequence->OnComplete([self] {
    if (self) self->Hide();
  });
}

void DromakRankUpResultView::StopAnimation() {
  if (!_sequence) return;
  // The sequence is dropped before it is killed, so a kill that completes never re-enters here.
  engine::tween::SequencePtr running = std::move(_sequence);
  running->Kill();
}

void DromakRankUpResultView::Hide() {
  StopAnimation();
  gameObject().SetActive(false);
  // Raised last, so a handler that calls Show again is not undone by the rest of this method.
  OnClosed.Raise();
}

void DromakRankUpResultView::OnDisable() {
  // Also covers a popup that is disabled without Hide: the sequence stops and the panel is ready
  // for the next slide, but OnClosed is not raised.
  StopAnimation();
  PutPanelBelow();
}

void DromakRankUpResultView::OnDestroy() {
  StopAnimation();
  OnClosed.Clear();
}
