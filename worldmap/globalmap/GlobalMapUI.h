#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
class RectTransform;
namespace ui {
class Button;
class CanvasGroup;
}  // namespace ui
}  // namespace engine

class MCamera;

// The world-map screen, drawn over the world map on an overlay canvas. The world map, the route animation
// and the completed-area screen steer it through this surface: draw or undraw it, switch its input, show
// or hide its close button and put its hero marker on a world position. One screen per game; it is `Inst`
// once loaded and initialised.
class GlobalMapUI final : public engine::Component {
 public:
  // The loaded screen; empty until one is initialised.
  static inline engine::Ref<GlobalMapUI> Inst;

  // The screen's content; active while the map is drawn.
  engine::Ref<engine::GameObject> _root;
  // Input switch of the whole screen.
  engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
  engine::Ref<engine::RectTransform> _heroRectT;
  engine::Ref<engine::ui::Button> _closeButton;
  // Least form until GlobalMapManager exists. The screen is given the world map's camera directly.
  engine::Ref<MCamera> _mapCamera;

  // Makes this screen `Inst`.
  void Init();
  // The hero marker stands on `worldPos` from now on, placed at once.
  void MoveHero(engine::Vector3 worldPos);
  void ShowCloseButton();
  void HideCloseButton();
  // The screen's raycast blocking and interactivity, and the map camera's input, all become `enable`.
  void EnableInput(bool enable);
  // Draws or undraws the screen: the root becomes active with `draw`; undrawing ends there.
  void Draw(bool draw);

  engine::Vector3 HeroWorldPosition() const { return _heroWorldPos; }

 protected:
  // After the updates: the hero marker follows its world position while the map camera pans and zooms.
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void PlaceHero();

  engine::Vector3 _heroWorldPos;
};
