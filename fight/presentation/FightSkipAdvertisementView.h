#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"

namespace engine::ui {
class Button;
class CanvasGroup;
}  // namespace engine::ui

// A two-button prompt that asks whether to watch an ad to skip: it answers the one caller that waits on it.
class FightSkipAdvertisementView : public engine::Component {
 public:
  static constexpr const char* TemplateName = "FightSkipAdvertisementView";
  static constexpr const char* TitleTerm = "Main/fight.skip.title";
  static constexpr const char* WatchTerm = "Main/fight.restart.claim";
  static constexpr const char* CancelTerm = "Main/cancel";

  engine::Ref<engine::ui::Button> rewardButton;
  engine::Ref<engine::ui::Button> cancelButton;
  engine::Ref<engine::ui::CanvasGroup> rootCanvasGroup;

  // Shows the prompt: true for the reward button, false for the cancel button, a cancellation with the
  // token. Whichever comes first hides the prompt and takes every click handler off both buttons; what comes
  // later changes nothing.
  engine::Task<bool> WaitForAdvertising(engine::CancellationToken token);
  void Show();
  void Hide();

  // The prompt as the content carries it, hidden.
  static engine::Template MakeTemplate();
};
