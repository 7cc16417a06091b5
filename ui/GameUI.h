#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine::ui {
class CanvasGroup;
}

// Least form until the HUD lands: the board HUD's static instance and its game canvas group, which the
// loading screen makes fully opaque when it hides. No HUD exists yet, so `inst()` stays null unless one is
// made.
class GameUI : public engine::Component {
 public:
  static GameUI* inst() { return _instance.get(); }

  engine::Ref<engine::ui::CanvasGroup> GameCanvasGroup;

 protected:
  void Awake() override {
    if (!_instance) _instance = this;
  }
  void OnDestroy() override {
    if (_instance.get() == this) _instance = nullptr;
  }

 private:
  static inline engine::Ref<GameUI> _instance;
};
