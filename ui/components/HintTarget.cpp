/*
 * A tap ends in the click callback or in the overlay's hint screen, which is looked up at each
 * such tap and not kept.
 */
#include "ui/components/HintTarget.h"

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "ui/OverlayUI.h"

void HintTarget::Awake() {
  if (!_targetRect) _targetRect = gameObject().rectTransform();
}

void HintTarget::OnPointerClick(engine::ui::PointerEventData&) {
  if (!enabled_) return;
  // Tested before the screen and the rectangle, so a callback works without either.
  if (_clickCallback) {
    _clickCallback();
    return;
  }
  HintScreen* screen = OverlayUI::inst().hintScreen.get();
  if (!screen || !_targetRect) {
    engine::Log::Error("[HintTarget] '" + gameObject().name() + "' has no hint screen or target to point at");
    return;
  }
  // Points into _args itself, and is null when no arguments were set.
  const HintArgs* args = _args ? &*_args : nullptr;
  if (_hintText.empty())
    screen->Draw(*_targetRect, _hintID, args);
  else
    screen->DrawText(*_targetRect, _hintText, args);
}
