/*
 * Raises OnClickEvent for a click only when the input receivers allow this object or
 * ignoreUIInputReceivers skips them.
 */
#include "ui/UIEventsListener.h"

#include "core/UIUtils.h"
#include "engine/scene/GameObject.h"

bool UIEventsListener::CanInteract() const {
  return ignoreUIInputReceivers || UIUtils::CanInteract(gameObject());
}

void UIEventsListener::OnPointerClick(engine::ui::PointerEventData& e) {
  if (CanInteract()) OnClickEvent(e);
}
