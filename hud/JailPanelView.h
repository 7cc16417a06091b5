#pragma once

#include "board/IJailPanel.h"
#include "economy/currency/Currency.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"

namespace engine {
class Animator;
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

// The jail panel of the HUD, driven by the jail tile: it slides in while the hero is locked up, shows the
// escape attempts left of their maximum, a success popup on an escape, a fail popup with the text of each
// failed attempt, and the price of the paid release.
class JailPanelView : public engine::Component, public IJailPanel {
 public:
  static constexpr const char* ShowJailState = "Show_Jail";
  static constexpr const char* HideJailState = "Hide_Jail";
  static constexpr const char* AnimJailRunState = "Anim_Jail_Run";
  static constexpr const char* AnimJailFailState = "Anim_Jail_Fail";
  static constexpr const char* AnimJailPayState = "Anim_Jail_Pay";
  static const int ShowJailHash;
  static const int HideJailHash;
  static const int AnimJailRunHash;
  static const int AnimJailFailHash;
  static const int AnimJailPayHash;
  // Seconds of game time before the paid price shows.
  static constexpr float ShowJailPriceDelay = 1.0f;
  static constexpr const char* JailFailStepKeyPrefix = "Main/jail.fail.step.";
  static constexpr int FailSteps = 3;

  // Template parts; the optional fail text may be absent. Each *DoubleText copies the text before it.
  engine::Ref<engine::Animator> _mainAnimator;
  engine::Ref<engine::Animator> _jailPopupAnimator;
  engine::Ref<engine::ui::Text> _jailAttemptsText;
  engine::Ref<engine::ui::Text> _jailFailedAdditionalText;
  engine::Ref<engine::ui::Text> _jailFailedAdditionalDoubleText;
  engine::Ref<engine::ui::Text> _jailPriceText;
  engine::Ref<engine::ui::Text> _jailPriceDoubleText;
  engine::Ref<engine::Animator> _jailPriceAnimator;

  void ShowJail() override;
  void HideJail() override;
  // "remaining/max".
  void SetJailAttempts(int remaining, int max) override;
  void PlayJailSuccessPopup() override;
  // The fail popup with the text of `failStep`; a step outside 1..3 shows the first step's text.
  void PlayJailFailPopup(int failStep) override;
  // One second later shows the price paid, as a minus, the amount and the currency's icon at half size.
  engine::Task<> PayJailPrice(Currency price) override;

  // Builds the panel under `parent` (filling it; only its parts take space), with the five states on its
  // three animators.
  static JailPanelView& Build(engine::Transform& parent);

 private:
  // Moves the panel so its middle stands on the middle of the board's ring as the board camera shows it.
  void CentreOnRing();
  static engine::Task<> PayJailPriceAsync(engine::Ref<JailPanelView> self, Currency price);
};
