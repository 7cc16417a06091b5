/*
 * Hands the pass's code the HUD's button, badge, background and colours. Nothing is cached, so an
 * entry made before the HUD, or kept after it was replaced, still answers for the current one;
 * callers should not keep the pointers beyond that HUD's life.
 */
#include "hud/HudDromakPassEntry.h"

#include "hud/GameUI.h"

bool HudDromakPassEntry::HudExists() const { return GameUI::inst() != nullptr; }

ObservedButton* HudDromakPassEntry::PassButton() const {
  const GameUI* hud = GameUI::inst();
  return hud ? hud->dromakPassButton.get() : nullptr;
}

engine::GameObject* HudDromakPassEntry::PassNotification() const {
  const GameUI* hud = GameUI::inst();
  return hud ? hud->dromakPassNotification.get() : nullptr;
}

engine::ui::Image* HudDromakPassEntry::PassButtonBackground() const {
  const GameUI* hud = GameUI::inst();
  return hud ? hud->dromakPassButtonBackground.get() : nullptr;
}

engine::Color HudDromakPassEntry::PassButtonNormalColor() const {
  const GameUI* hud = GameUI::inst();
  // A colour has no null, so opaque white is returned without a HUD.
  return hud ? hud->dromakPassButtonNormalColor : engine::Color{1, 1, 1, 1};
}

engine::Color HudDromakPassEntry::PassButtonPremiumColor() const {
  const GameUI* hud = GameUI::inst();
  return hud ? hud->dromakPassButtonPremiumColor : engine::Color{1, 1, 1, 1};
}

IQuestScreenController* HudDromakPassEntry::QuestScreen() const {
  const GameUI* hud = GameUI::inst();
  return hud ? hud->Quest() : nullptr;
}
