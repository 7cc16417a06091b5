/*
 * Passes a click on to OnClicked unless UI covers it.
 */
#include "fight/slots/SlotSwapButton.h"

#include "core/UIUtils.h"

void SlotSwapButton::OnMouseUpAsButton() {
  if (UIUtils::IsPointerOverUIObject()) return;
  if (OnClicked) OnClicked();
}
