/*
 * Writes both die values even when hiding the readout, so IsShown alone tells whether they count
 * as shown.
 */
#include "hud/drawers/DiceUI.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

void DiceUI::Show(std::int32_t dieA, std::int32_t dieB, bool show) {
  gameObject().SetActive(show);
  if (dieAText) dieAText->SetText(std::to_string(dieA));
  if (dieBText) dieBText->SetText(std::to_string(dieB));
  shown_ = show;
}
