#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class Furniture;
class InteriorManager;
class MButton_Click;
class MDrawer;
class StartDrawer;
class StartDrawerSo;
namespace engine {
class Animator;
class Camera;
class GameObject;
class RectTransform;
namespace ui {
class CanvasGroup;
class Text;
}  // namespace ui
}  // namespace engine

// The HUD over the home interior: the back and furniture-list buttons, a level badge over every bought item
// of the current room (green while it can be upgraded now), a picture badge over every item not bought,
// the badges' fading, and the two-step home tutorial.
class HomeUIView : public engine::Component {
 public:
  static constexpr float DrawersFadeSeconds = 0.1f;
  static constexpr float TutorialHideDelaySeconds = 0.5f;

  engine::Ref<MButton_Click> furnitureButton;
  engine::Ref<MButton_Click> backButton;
  // The previous and the next room of the home.
  engine::Ref<MButton_Click> prevRoomButton;
  engine::Ref<MButton_Click> nextRoomButton;
  // Inactive templates of the two badges.
  engine::Ref<MDrawer> levelDrawerPrefab;
  engine::Ref<StartDrawer> startDrawerPrefab;
  engine::Ref<engine::RectTransform> drawerContainerT;
  engine::Ref<engine::ui::CanvasGroup> drawerContainerGroup;
  // From the normalised zoom to the badges' opacity.
  engine::AnimationCurve drawerContainerOpacity = engine::AnimationCurve::Constant(0, 1, 1);
  float drawerVerticalOffset = 0;
  engine::Ref<engine::ui::CanvasGroup> rootGroup;
  engine::Ref<engine::GameObject> mainGroup;
  engine::Ref<engine::GameObject> tutorialGroup;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ui::Text> tutorialProgressText;
  engine::Ref<engine::ui::Text> tutorialHintText;
  engine::Ref<MButton_Click> tutorialButton;
  std::shared_ptr<const StartDrawerSo> _startDrawerSo;

  // Runtime state.
  engine::Ref<engine::Camera> mainCamera;
  // Each badge's item and rectangle, in room order.
  std::vector<std::pair<engine::Ref<Furniture>, engine::Ref<engine::RectTransform>>> drawersDict;
  engine::Ref<InteriorManager> homeInteriorManager;
  std::vector<Furniture*> furniture;
  bool isActive = false;
  bool zoomControlsOpacity = true;

  // Once per loaded bundle.
  void Init();
  void Show(bool show);
  void Draw();
  void ShowDrawers(bool show);
  void SetInteractable(bool value);
  void StartTutorial(std::function<void()> callback);
  void OnZoom(float value);
  // Puts every badge over its item's anchor as the camera sees it.
  void PlaceDrawers();

 protected:
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void TutorialStep2(std::function<void()> callback);
  void TutorialEnd(std::function<void()> callback);
  // Moves to the room `direction` away and draws its badges and list.
  void SwitchRoom(int direction);
  float ZoomOpacity() const;
};

// The screen point of a badge whose anchor the camera shows at `anchorOnScreen`, raised by `verticalOffset`.
inline engine::Vector2 HomeBadgeScreenPoint(engine::Vector3 anchorOnScreen, float verticalOffset) {
  return {anchorOnScreen.x, anchorOnScreen.y + verticalOffset};
}
