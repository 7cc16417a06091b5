#pragma once

#include "engine/di/Deps.h"
#include "features/passes/dromakpass/IDromakPassHud.h"

// The HUD's side of the pass's PASS button: each call reads the live HUD (GameUI) and answers null while
// there is none.
class HudDromakPassEntry final : public IDromakPassHud {
 public:
  using Inject = engine::di::Deps<>;
  using Interfaces = engine::di::Implements<IDromakPassHud>;

  bool HudExists() const override;
  ObservedButton* PassButton() const override;
  engine::GameObject* PassNotification() const override;
  engine::ui::Image* PassButtonBackground() const override;
  engine::Color PassButtonNormalColor() const override;
  engine::Color PassButtonPremiumColor() const override;
  IQuestScreenController* QuestScreen() const override;
};
