#pragma once

#include <memory>

#include "engine/scene/Object.h"
#include "ui/UIScreen.h"

class IBossController;
class MButton_Click;
namespace engine::ui {
class Text;
}

// The district boss's offer screen on the board: a title, a message, "go" to start the boss fight of the
// district the player is in and "later" to close. While it is open the hero token is parked. One show starts
// at most one boss fight, however often "go" is tapped.
class BossfightScreenViews : public UIScreen {
 public:
  engine::Ref<MButton_Click> goButton;
  engine::Ref<MButton_Click> laterButton;
  engine::Ref<engine::ui::Text> titleText;
  engine::Ref<engine::ui::Text> messageText;
  // Taken from the services when the screen is made.
  std::shared_ptr<IBossController> bossController;

  virtual void Open();

  // The screen's template: a dimmed backdrop with the panel, its texts and its two buttons.
  static constexpr const char* TemplateName = "BossfightScreenViews";
  static void RegisterTemplate();

 protected:
  void Awake() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void Go();

  bool _goTaken = false;
  bool _heroParked = false;
};
