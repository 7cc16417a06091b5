/*
 * Shows an amount as a floating label and animates it through one tween sequence held in
 * _animation. SetValue only changes the labels, so it can be called separately from PlayAnimation.
 * Starting a show and destroying the component both kill the held sequence first, so two shows
 * never move the same parts at once.
 */
#include "board/IncomeText.h"

#include <cstdlib>

#include "engine/scene/RectTransform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace tween = engine::tween;

std::string IncomeText::Format(std::int32_t value) {
  // Widened to 64 bits because negating the lowest 32-bit value would overflow.
  const std::int64_t wide = value;
  std::string digits = std::to_string(wide < 0 ? -wide : wide);
  // Going from the right keeps the remaining positions valid: 1234567 has 7 digits, so spaces go
  // in at 4, then at 1. Three digits start at 0 and get none.
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), " ");
  return (value < 0 ? "+-" : "+") + digits;
}

void IncomeText::SetValue(std::int32_t value) {
  const std::string label = Format(value);
  if (text) text->SetText(label);
  if (text_fg) text_fg->SetText(label);
}

bool IncomeText::IsPlaying() const {
  return _animation && _animation->IsActive();
}

void IncomeText::PlayAnimation(std::function<void(IncomeText&)> onEnd) {
  if (_animation) _animation->Kill();
  _animation.reset();
  // A text taken again from its pool rises from the same height as the first time.
  if (rootRect) {
    engine::Vector3 at = rootRect->localPosition();
    // Read on the first show only, since later the part may still stand where a previous rise left
    // it.
    if (!_restKnown) _restHeight = at.y;
    _restKnown = true;
    at.y = _restHeight;
    rootRect->SetLocalPosition(at);
  }

  auto sequence = tween::MakeSequence();
  // Each phase's tweens start together: the first is appended, the others joined to it.
  auto phase = [&sequence](bool& started, tween::TweenPtr part) {
    if (started)
      sequence->Join(std::move(part));
    else
      sequence->Append(std::move(part));
    started = true;
  };
  bool showing = false;
  for (const auto& graphic : graphics) {
    if (!graphic) continue;
    graphic->SetAlpha(0);
    phase(showing, tween::DOFade(*graphic, 1, showDuration));
  }
  // With no graphic to fade, an empty interval keeps the hold starting after showDuration.
  if (!showing) sequence->AppendInterval(showDuration);
  sequence->AppendInterval(visibleDuration);
  bool hiding = false;
  if (rootRect) {
    auto rise = tween::DOLocalMoveY(*rootRect, hideMoveValue, hideDuration);
    rise->SetEase(tween::Ease::InQuad);
    phase(hiding, rise);
  }
  for (const auto& graphic : graphics)
    if (graphic) phase(hiding, tween::DOFade(*graphic, 0, hideDuration));
  if (!hiding) sequence->AppendInterval(hideDuration);

  sequence->SetTarget(*this);
  // The callback goes through a reference that is tested first, so onEnd is skipped once the text
  // is gone.
  sequence->OnComplete([self = engine::Ref<IncomeText>(this), onEnd = std::move(onEnd)] {
    if (self && onEnd) onEnd(*self);
  });
  _animation = sequence;
}

void IncomeText::OnDestroy() {
  if (_animation) _animation->Kill();
  _animation.reset();
}
