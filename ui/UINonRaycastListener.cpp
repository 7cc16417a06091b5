/*
 * Polls the mouse and the first touch in LateUpdate and raises OnClickEvent when the input
 * receivers allow it.
 */
#include "ui/UINonRaycastListener.h"

#include "core/UIUtils.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"

bool UINonRaycastListener::CanInteract() const {
  return ignoreUIInputReceivers || UIUtils::CanInteract(gameObject());
}

void UINonRaycastListener::OnClick() {
  if (CanInteract()) OnClickEvent();
}

void UINonRaycastListener::LateUpdate() {
  using engine::Input;
  // The touch is read only without a mouse press, so a tap reported as both counts once.
  if (Input::GetMouseButtonDown(0)) {
    OnClick();
  } else if (Input::touchCount() > 0 && Input::GetTouch(0).phase == engine::TouchPhase::Began) {
    OnClick();
  }
}
