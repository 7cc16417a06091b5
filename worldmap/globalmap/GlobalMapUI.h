#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "worldmap/globalmap/GlobalMapCameraZoomArgs.h"

namespace engine {
class GameObject;
class RectTransform;
namespace ui {
class Button;
class CanvasGroup;
class Image;
}  // namespace ui
}  // namespace engine

class AreaCompletedInfoScreen;
class AreaDrawer;
class AreaInfoWindow;
class MCamera;

// The world-map screen, drawn over the world map on an overlay canvas: one clickable pin per district that
// follows its district on the map, the hero marker with the hero's portrait, a close button, the info
// window of a district that can be entered and the screen of a district left behind. The world map, the
// route animation and the completed-area screen steer it through a small surface: draw or undraw it, switch
// its input, show or hide its close button and put its hero marker on a world position. One screen per game;
// it is `Inst` once loaded and initialised.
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
  engine::Ref<engine::RectTransform> _areaDrawerContainerT;
  // An inactive pin the drawers are copied from.
  engine::Ref<AreaDrawer> _areaDrawerPrefab;
  // The hero's portrait in the marker.
  engine::Ref<engine::ui::Image> _heroImage;
  engine::Ref<AreaInfoWindow> _areaInfoWindow;
  // `Amount`, `Time` and `Curve` of every area zoom this screen starts.
  GlobalMapCameraZoomArgs _areaZoomArgs{0.35f, 0.6f, engine::AnimationCurve::EaseInOut(0, 0, 1, 1), {}};
  engine::Ref<AreaCompletedInfoScreen> _areaCompletedInfoScreen;

  // Makes this screen `Inst`.
  void Init();
  // The hero marker stands on `worldPos` from now on, placed at once.
  void MoveHero(engine::Vector3 worldPos);
  // Shows the close button; a back press kept from the opening then closes the map.
  void ShowCloseButton();
  void HideCloseButton();
  // The screen's raycast blocking and interactivity, and the map camera's input, all become `enable`.
  void EnableInput(bool enable);
  // Draws or undraws the screen on its own; callers do not wait for it.
  void Draw(bool draw);
  // The same, completing when the drawing is done: the root becomes active with `draw` (undrawing ends
  // there), then the hero's portrait and one pin per area, each with its look and click.
  engine::Task<> DrawAsync(bool draw);
  // Gives back the district banners the area windows hold; they load again when next shown.
  void ReleaseAreaBanners();

  // The pins in area order.
  const std::vector<engine::Ref<AreaDrawer>>& AreaDrawers() const { return _areaDrawers; }
  engine::Vector3 HeroWorldPosition() const { return _heroWorldPos; }

  // A click on the pin of area `index`: the current district closes the map, one left behind shows its
  // screen, an unlocked one further on opens its info window, a locked one does nothing.
  void OnAreaClicked(int index);
  // Back to the board: a zoom back from the current zoom, then the map closes.
  engine::Task<> ReturnToBoard(bool fromCloseButton);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  // After the updates: the pins and the hero marker follow their world positions while the camera moves.
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  MCamera* MapCamera() const;
  void PlaceHero();
  void PlaceDrawers();
  void OpenAreaInfo(int index);
  GlobalMapCameraZoomArgs ZoomArgs(float amount) const;
  // The hero's avatar portrait on the marker, mirrored as its character asks.
  engine::Task<> DrawAvatarAsync();

  std::vector<engine::Ref<AreaDrawer>> _areaDrawers;
  engine::Vector3 _heroWorldPos;
  engine::SubscriptionToken _avatarSubscription;
  // Bumped by every draw: an older draw that finishes its loads later builds nothing.
  int _drawGeneration = 0;
  // From the draw until the close button first shows; a back press in it waits for the button.
  bool _opening = false;
  bool _backWhenCloseShows = false;
};
