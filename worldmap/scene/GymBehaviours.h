#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Animator;
class GameObject;
class Texture2D;
}  // namespace engine

// A gym room's placeholder script: it does nothing.
class Gym_DemoScript : public engine::Component {};

// Carries a gym room's mask settings; nothing applies them.
class Gym_RoomMask : public engine::Component {
 public:
  std::shared_ptr<engine::Texture2D> roomMaskTexture;
  std::string roomMaskedObjectsSlot;
  void ApplyMaskToMaterial() {}
};

// Makes its character play one action each time it is switched on.
class Gym_ForceActionAnimation : public engine::Component {
 public:
  int forceActionID = 0;
  int ForceActionID() const { return forceActionID; }
  void SetForceActionID(int id) { forceActionID = id; }
  void AnimationForceAction();

 protected:
  void OnEnable() override { AnimationForceAction(); }
};

// A mouse-driven preview: a left click on the object shows the next of `objectList`, a right click shows or
// hides `targetObject`; the in-hands and part equipment of the current entry follow the target's state.
class Gym_ToggleObjectOnRightClick : public engine::Component {
 public:
  engine::Ref<engine::GameObject> targetObject;
  std::vector<engine::Ref<engine::GameObject>> equipmentInHandsList;
  std::vector<engine::Ref<engine::GameObject>> equipmentPartList;
  std::vector<engine::Ref<engine::GameObject>> objectList;
  bool useTargetObject = false;
  bool useSwitchEquipment = false;
  int currentIndex = 0;

  void HandleLeftClick();
  void HandleRightClick();
  void SyncEquipment();

 protected:
  void Start() override;
  void Update() override;

 private:
  bool ValidateLists() const;
  bool MouseHitsThis() const;
};

// The punching character's animation event: the punching bags that are on show play their hit clip.
class PunchEventReceiver : public engine::Component, public engine::AnimationEventReceiver {
 public:
  std::vector<engine::Ref<engine::GameObject>> punchingBags;
  std::string animationName;

  void TrainingPunch();

 protected:
  void Awake() override;
};

// A keyboard bench for a fighter's animations: Q punches, W takes a hit, E dodges, each with a random
// variant.
class Attack_AnimationsTest : public engine::Component {
 public:
  engine::Ref<engine::Animator> localAC;

 protected:
  void Start() override;
  void LateUpdate() override;
};
