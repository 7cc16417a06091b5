/*
 * Switches the claim-all button between usable and unusable and between its two background
 * colours; the two settings are independent, and a missing part is skipped.
 */
#include "features/passes/dromakpass/ui/DromakPassClaimAllButton.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"

void DromakPassClaimAllButton::Activate() {
  if (_useButton) _useButton->SetInteractable(true);
}

void DromakPassClaimAllButton::Deactivate() {
  if (_useButton) _useButton->SetInteractable(false);
}

void DromakPassClaimAllButton::SetPremium() {
  if (_background) _background->SetColor(_premiumColor);
}

void DromakPassClaimAllButton::SetCommon() {
  if (_background) _background->SetColor(_commonColor);
}
