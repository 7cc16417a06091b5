#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class MapTile;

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

  // Least form until the HUD lands: no district panel, completion screen or tile panel to draw.
  virtual void DrawArea() {}
  virtual void ShowAreaCompletionScreen() {}
  virtual void ShowTilePanel(bool) {}
  virtual void DrawTilePanel(MapTile&, std::function<void()> openWindow) { static_cast<void>(openWindow); }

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
