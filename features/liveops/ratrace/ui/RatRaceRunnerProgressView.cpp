/*
 * Shows one runner on the track: name, portrait, points, place badge, progress slider and the
 * coloured line that lights up at the finish. SetData puts the whole row into a resting state with
 * the line off, and AnimateProgress then moves the slider and lights the line when the target is
 * the end of the track. The move and the line's fade are kept as separate tweens, so one can be
 * stopped without the other.
 */
#include "features/liveops/ratrace/ui/RatRaceRunnerProgressView.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

float RatRaceRunnerProgressView::Progress() const { return progressSlider ? progressSlider->value() : 0; }

// Values outside 0 to 1 are clamped, and the slider's change listeners are not called.
void RatRaceRunnerProgressView::SetProgress(float value) {
  if (progressSlider) progressSlider->SetValueWithoutNotify(std::clamp(value, 0.0f, 1.0f));
}

void RatRaceRunnerProgressView::SetData(const std::optional<std::string>& name,
                                        const std::shared_ptr<engine::Sprite>& portrait, std::int32_t points,
                                        std::int32_t goal, std::optional<std::int32_t> place) {
  // Stopped before the line is switched off below; a fade still running would raise its alpha
  // again.
  StopFade();
  SetStaticData(name, portrait);
  if (pointsText) pointsText->SetText(std::to_string(points));
  // The points disappear once the goal is reached: 9 of 10 shows them, 10 of 10 does not.
  if (pointsContainer) pointsContainer->SetActive(points < goal);
  SetPlace(place);
  SetColorLineOff();
}

void RatRaceRunnerProgressView::SetStaticData(const std::optional<std::string>& name,
                                              const std::shared_ptr<engine::Sprite>& portrait) {
  // A missing or empty name keeps the text already there, whereas a missing portrait hides the
  // image.
  if (nameText && name && !name->empty()) nameText->SetText(*name);
  if (avatarImage) {
    avatarImage->SetSprite(portrait);
    avatarImage->gameObject().SetActive(portrait != nullptr);
  }
}

void RatRaceRunnerProgressView::SetPlace(std::optional<std::int32_t> place) {
  // Kept even when the badge widgets are not set, because PlayColorLineOn needs it. Place 2 shows
  // "II" in placeColors[1], or in white if that list is too short; other places hide the badge.
  _place = place;
  if (!placeContainer || !placeText) return;
  static const std::array<const char*, 3> kBadges{"I", "II", "III"};
  if (place && *place >= 1 && *place <= 3) {
    placeText->SetText(kBadges[static_cast<std::size_t>(*place - 1)]);
    const auto index = static_cast<std::size_t>(*place - 1);
    if (placeBackground) placeBackground->SetColor(index < placeColors.size() ? placeColors[index] : engine::Color{1, 1, 1, 1});
    placeContainer->SetActive(true);
    return;
  }
  SetColorLineOff();
  placeContainer->SetActive(false);
}

void RatRaceRunnerProgressView::SetColorLineOff() {
  if (colorLineGroup) colorLineGroup->SetAlpha(0);
}

void RatRaceRunnerProgressView::AnimateProgress(float target, float delay, float duration,
                                                std::function<void()> completion) {
  if (_move) _move->Kill();
  _move.reset();
  if (!progressSlider) {
    // With no slider there is nothing to wait for, so the completion runs at once, ignoring the
    // delay, and a caller waiting on it still continues.
    if (completion) completion();
    return;
  }
  engine::Ref<RatRaceRunnerProgressView> self(this);
  _move = engine::tween::DOValue(*progressSlider, std::clamp(target, 0.0f, 1.0f), duration);
  _move->SetDelay(delay).SetEase(engine::tween::Ease::OutQuad).OnComplete([self, target, completion] {
    // If the view is gone by now, the completion is not called either.
    if (!self) return;
    // Compares the unclamped target, so 1.2 moves the slider to 1 and counts as finished.
    if (target >= 1) self->PlayColorLineOn(false);
    if (completion) completion();
  });
}

void RatRaceRunnerProgressView::PlayColorLineOn(bool instantly) {
  StopFade();
  // A runner without a place, or with one beyond placeColors, gets no line.
  if (!_place || *_place < 1 || static_cast<std::size_t>(*_place) > placeColors.size()) return;
  SetLineColor(*_place);
  if (!colorLineGroup) return;
  if (instantly) {
    colorLineGroup->SetAlpha(1);
    return;
  }
  _fade = engine::tween::DOFade(*colorLineGroup, 1, colorLineShowDuration);
}

void RatRaceRunnerProgressView::SetLineColor(std::int32_t place) {
  const auto index = static_cast<std::size_t>(place - 1);
  if (colorLineImage && place >= 1 && index < colorsForLine.size()) colorLineImage->SetColor(colorsForLine[index]);
}

void RatRaceRunnerProgressView::StopFade() {
  if (_fade) _fade->Kill();
  _fade.reset();
}

// Both tweens act on widgets of this view, so they are ended together with it.
void RatRaceRunnerProgressView::OnDestroy() {
  StopFade();
  if (_move) _move->Kill();
  _move.reset();
}
