#pragma once

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"

namespace engine::ui {
class Button;
class CanvasGroup;
}  // namespace engine::ui

namespace Thimbles_MiniGame {

// The overlay of both thimbles games: the exit button and the choose-a-cup text, each fading in and out.
class ThimblesMainUiView : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 0.2f;

  engine::Ref<engine::ui::CanvasGroup> _textCanvasGroup;
  engine::Ref<engine::ui::CanvasGroup> _exitButtonCanvasGroup;
  engine::Ref<engine::ui::Button> _exitButton;
  engine::Event<> ExitClicked;

  engine::Task<> ShowChoiceText(bool show);
  engine::Task<> ShowChoiceExitButton(bool show);
  void Hide();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Task<> Fade(engine::ui::CanvasGroup* group, bool show);
  bool _bound = false;
  engine::SubscriptionToken _exitToken{};
};

}  // namespace Thimbles_MiniGame
