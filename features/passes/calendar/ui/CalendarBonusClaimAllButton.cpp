/*
 * Switches the claim-all button along two independent axes. Activate and Deactivate swap the label
 * against the countdown and its icon, while SetPremium and SetCommon change colours and sprite
 * through SetLook. Neither pair touches what the other sets, so their order is free, and an unset
 * reference is skipped.
 */
#include "features/passes/calendar/ui/CalendarBonusClaimAllButton.h"

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

void CalendarBonusClaimAllButton::Activate() {
  if (_button) _button->SetEnabled(true);
  if (_timerText) _timerText->gameObject().SetActive(false);
  if (_timerIcon) _timerIcon->SetActive(false);
  if (_text) _text->gameObject().SetActive(true);
}

void CalendarBonusClaimAllButton::Deactivate() {
  if (_button) _button->SetEnabled(false);
  if (_timerText) _timerText->gameObject().SetActive(true);
  if (_timerIcon) _timerIcon->SetActive(true);
  if (_text) _text->gameObject().SetActive(false);
}

// Label and countdown are both coloured, even the hidden one, so a later swap needs no new call.
void CalendarBonusClaimAllButton::SetLook(engine::Color color, const std::shared_ptr<engine::Sprite>& sprite) {
  if (_text) _text->SetColor(color);
  if (_timerText) _timerText->SetColor(color);
  if (_timerIcon)
    if (auto* icon = _timerIcon->GetComponent<engine::ui::Image>()) icon->SetColor(color);
  if (_image) _image->SetSprite(sprite);
}

void CalendarBonusClaimAllButton::SetPremium() { SetLook(_premiumColor, _premiumSprite); }

void CalendarBonusClaimAllButton::SetCommon() { SetLook(_commonColor, _commonSprite); }
