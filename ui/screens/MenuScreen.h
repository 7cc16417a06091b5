#pragma once

#include "engine/scene/Object.h"
#include "ui/UIScreen.h"

namespace engine {
class Transform;
}
class MButton_Click;

// The menu layer's screen: its settings button opens the settings screen. It opens silently.
class MenuScreen : public UIScreen {
 public:
  engine::Ref<MButton_Click> settingsButton;

  // Builds the hidden screen under the menu layer's root: a dimmed full-screen panel with the settings
  // button.
  static MenuScreen& Build(engine::Transform& menuLayer);

 protected:
  void Init() override;
  // Plays no opening sound: the base show step is left out on purpose.
  void OnShow() override {}
};
