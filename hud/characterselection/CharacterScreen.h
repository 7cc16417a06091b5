#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/AnimationSpring.h"
#include "engine/Event.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Gradient.h"
#include "engine/di/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ui/UIScreen.h"
#include "ui/UIScriptLabel.h"

class HeroSelectDrawer;
class IDromakLocalizationProvider;
class IHeroStorage;
class MButton_Click;
class MouseSwipeDetector;
struct SwipeData;
namespace engine {
class GameObject;
class Sprite;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace CharacterSelection {

// On the confirm button: a script reads it with the hero it confirms ("Choose Vovan"), as the player sees the
// name under the portrait, so a scroll of the carousel changes what the waiting line says.
class HeroChoiceLabel : public engine::Component, public IUIScriptLabel {
 public:
  engine::Ref<engine::ui::Text> buttonText;
  engine::Ref<engine::ui::Text> heroNameText;

  std::string ScriptLabel() const override;
};

// The first character choice: a horizontal carousel of hero portraits that wraps around, the selected
// hero's name and description, two scroll buttons, swipes on the board and a confirm button. A choice
// confirmed before the game has started is held back until EnableImmediateApply; it is stored once.
class CharacterScreen : public UIScreen {
 public:
  static constexpr const char* TemplateName = "CharacterScreen";

  AnimationSpring spring;
  float itemsDistance = 200;
  float posY = 0;
  engine::AnimationCurve scaleCurve;
  engine::Gradient gradient;
  float bobDuration = 1;
  float bobForce = 1;
  engine::AnimationCurve bobAnimationForceCurve;
  engine::Ref<engine::ui::Text> heroNameText;
  engine::Ref<engine::ui::Text> heroDescrText;
  engine::Ref<MButton_Click> confirmButton;
  // The first steps back, the second forward.
  std::vector<engine::Ref<MButton_Click>> scrollButtons;
  engine::Ref<HeroSelectDrawer> drawerPrefab;
  engine::Ref<engine::RectTransform> choicePlaneContainer;
  engine::Ref<engine::ui::Image> choicePlanePrefab;
  // The portraits; their order gives the character ids.
  std::vector<std::shared_ptr<engine::Sprite>> heroIcons;
  engine::Ref<engine::RectTransform> characterDrawerContainerT;

  std::vector<engine::Ref<HeroSelectDrawer>> drawers;
  std::vector<engine::Ref<engine::ui::Image>> choicePlanes;
  static constexpr int scrollDirections[2] = {-1, 1};
  // Unbounded: the carousel wraps, so any position selects an id.
  int currentPosition = 0;
  int pendingSkinId = -1;
  bool immediateApplyEnabled = false;
  std::map<HeroSelectDrawer*, float> drawersDst;

  engine::Event<const std::string&> OnCharacterSelected;

  void Construct(std::shared_ptr<IHeroStorage> heroStorage,
                 std::shared_ptr<IDromakLocalizationProvider> dromakLocalizationProvider);
  using InjectMethod = engine::di::Method<&CharacterScreen::Construct>;

  bool HasPendingSelection() const { return pendingSkinId != -1; }
  void EnableImmediateApply();
  void ApplyPendingSelection();
  // The selected id: the position wrapped into the portraits, negative positions from the end.
  int normalizedPosition() const;
  float springTargetPosition() const { return -static_cast<float>(currentPosition); }
  void Scroll(int dir);
  void SwipeDetector_OnSwipe(const SwipeData& swipe);
  void Confirm();

  // Where portrait `index` of `count` stands for a carousel offset of `offset`, `distance` apart: the
  // row wraps so that it spans -count/2..count/2 distances around the selected one.
  static float WrappedX(float offset, int index, int count, float distance);

 protected:
  void Init() override;
  void OnShow() override;
  void OnHide() override;
  void Update() override;

 private:
  void ApplySelection(int skinId);
  void Draw();
  void DrawInfo();
  static MouseSwipeDetector* BoardSwipes();

  std::shared_ptr<IHeroStorage> heroStorage_;
  std::shared_ptr<IDromakLocalizationProvider> dromakLocalizationProvider_;
  engine::Ref<MouseSwipeDetector> subscribedSwipes_;
  std::vector<std::pair<float, HeroSelectDrawer*>> drawOrder_;
};

// Registers the screen's template.
void RegisterCharacterScreenTemplate();

}  // namespace CharacterSelection
