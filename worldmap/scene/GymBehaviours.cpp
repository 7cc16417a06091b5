/*
 * Four independent components for a gym scene, sharing no state. One fires an animator action when
 * enabled. One cycles a list of objects by mouse and, through a single sync step, keeps two
 * parallel equipment lists in line with the current index and the target's active state. One turns
 * an animation event into clips played on punching bags, and one maps keys to animator parameters.
 * Incomplete scene wiring is mostly logged and skipped, so a half-filled setup still runs for the
 * parts that are present.
 */
#include "worldmap/scene/GymBehaviours.h"

#include <string>

#include "engine/Log.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

// OnEnable calls this, so switching the component off and on replays the action. The id is written
// before the trigger, so a transition fired by the trigger already sees the new id.
void Gym_ForceActionAnimation::AnimationForceAction() {
  auto* animator = gameObject().GetComponent<engine::Animator>();
  if (!animator) {
    engine::Log::Error("Animator component is missing on " + gameObject().name(), this);
    return;
  }
  animator->SetInteger("action_id", forceActionID);
  animator->SetTrigger("play_action");
}

// Fails just for an empty object list. A length mismatch is logged and still passes, because
// SyncEquipment checks the index against both equipment lists itself: 3 objects with 2 in-hands
// entries logs an error and returns true.
bool Gym_ToggleObjectOnRightClick::ValidateLists() const {
  const std::string& name = gameObject().name();
  if (objectList.empty()) {
    engine::Log::Error("Object list is null in " + name, this);
    return false;
  }
  const auto length = [](std::size_t n) { return std::to_string(n); };
  if (!equipmentInHandsList.empty() && equipmentInHandsList.size() != objectList.size())
    engine::Log::Error("EquipmentInHandsList length (" + length(equipmentInHandsList.size()) +
                           ") does not match objectList length (" + length(objectList.size()) + ") in " +
                           name,
                       this);
  if (!equipmentPartList.empty() && equipmentPartList.size() != objectList.size())
    engine::Log::Error("EquipmentPartList length (" + length(equipmentPartList.size()) +
                           ") does not match objectList length (" + length(objectList.size()) + ") in " +
                           name,
                       this);
  return true;
}

// Adopts the first active object as the current one, so the next left click moves on from what the
// scene shows. If none is active, currentIndex keeps its configured value. Objects are not
// switched here, just the equipment.
void Gym_ToggleObjectOnRightClick::Start() {
  if (!ValidateLists()) return;
  for (std::size_t i = 0; i < objectList.size(); ++i) {
    if (objectList[i] && objectList[i]->activeSelf()) {
      currentIndex = static_cast<int>(i);
      break;
    }
  }
  SyncEquipment();
}

// Casts a ray from the main camera through the mouse position. The collider must sit on this very
// game object: one on a child has a different owner and does not count.
bool Gym_ToggleObjectOnRightClick::MouseHitsThis() const {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) {
    engine::Log::Error("Main camera not found. Make sure your camera is tagged as 'MainCamera'.", this);
    return false;
  }
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::mousePosition()), hit)) return false;
  return hit.collider && &hit.collider->gameObject() == &gameObject();
}

void Gym_ToggleObjectOnRightClick::Update() {
  // With both buttons pressed in the same frame the left one wins, even when its ray misses.
  if (engine::Input::GetMouseButtonDown(0)) {
    if (MouseHitsThis()) HandleLeftClick();
  } else if (engine::Input::GetMouseButtonDown(1)) {
    if (MouseHitsThis()) HandleRightClick();
  }
}

// Advances the index with wrap-around, then sets the active state of the whole list so that one
// entry at most stays on. With 3 objects, index 2 goes to (2 + 1) % 3 = 0.
void Gym_ToggleObjectOnRightClick::HandleLeftClick() {
  const std::string& name = gameObject().name();
  if (objectList.empty()) {
    engine::Log::Error("Object list is empty or not assigned in " + name, this);
    return;
  }
  currentIndex = (currentIndex + 1) % static_cast<int>(objectList.size());
  for (std::size_t i = 0; i < objectList.size(); ++i) {
    // An empty slot still takes its turn in the cycle: when the index lands on it, the other
    // objects are switched off and none is shown.
    if (!objectList[i]) {
      engine::Log::Error("Object list contains a null element at index " + std::to_string(i) + " in " + name,
                         this);
      continue;
    }
    objectList[i]->SetActive(static_cast<int>(i) == currentIndex);
  }
  SyncEquipment();
}

void Gym_ToggleObjectOnRightClick::HandleRightClick() {
  if (!useTargetObject) return;
  if (!targetObject) {
    engine::Log::Error("Target object is not assigned in " + gameObject().name(), this);
    return;
  }
  targetObject->SetActive(!targetObject->activeSelf());
  // The equipment depends on the target's active state, so it is synced after the flip above.
  if (useSwitchEquipment) SyncEquipment();
}

// Switches off both equipment lists, then turns on one piece for the current index. Hiding comes
// first, so a return on a bad index or an empty slot leaves no piece of an earlier entry showing.
void Gym_ToggleObjectOnRightClick::SyncEquipment() {
  if (!useTargetObject || !useSwitchEquipment) return;
  const std::string& name = gameObject().name();
  if (!targetObject) {
    engine::Log::Error("Target object is null, cannot sync equipment.", this);
    return;
  }
  const auto hideAll = [&](const std::vector<engine::Ref<engine::GameObject>>& list, const char* what) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i])
        list[i]->SetActive(false);
      else
        engine::Log::Error(
            std::string(what) + " contains a null element at index " + std::to_string(i) + " in " + name,
            this);
    }
  };
  hideAll(equipmentInHandsList, "EquipmentInHandsList");
  hideAll(equipmentPartList, "EquipmentPartList");
  const auto index = static_cast<std::size_t>(currentIndex);
  // The sign is tested as well as the size, and the index must fit both lists. An empty equipment
  // list therefore ends here with an error, although ValidateLists accepts it.
  if (currentIndex < 0 || index >= equipmentInHandsList.size() || index >= equipmentPartList.size()) {
    engine::Log::Error(
        "Current index " + std::to_string(currentIndex) + " is out of range for equipment lists in " + name,
        this);
    return;
  }
  if (!equipmentInHandsList[index] || !equipmentPartList[index]) {
    engine::Log::Error(
        "Equipment at index " + std::to_string(currentIndex) + " is not fully assigned in " + name, this);
    return;
  }
  // The two pieces are opposites: an active target shows the in-hands piece and hides the part
  // piece, an inactive target the reverse.
  const bool shown = targetObject->activeSelf();
  equipmentInHandsList[index]->SetActive(shown);
  equipmentPartList[index]->SetActive(!shown);
}

// The event handler is registered before the list is checked, so the early return for an empty
// list does not skip it. The checks below just warn at load time; TrainingPunch tests the bags
// again at each hit.
void PunchEventReceiver::Awake() {
  OnAnimationEvent("TrainingPunch", [this](const engine::AnimationEvent&) { TrainingPunch(); });
  if (punchingBags.empty()) {
    engine::Log::Warning("[PunchEventReceiver] " + gameObject().name() + " has no punching bags.");
    return;
  }
  for (std::size_t i = 0; i < punchingBags.size(); ++i) {
    if (!punchingBags[i])
      engine::Log::Warning("[PunchEventReceiver] Punching bag " + std::to_string(i) + " of " +
                           gameObject().name() + " is not set.");
    else if (!punchingBags[i]->GetComponent<engine::Animation>())
      engine::Log::Warning("[PunchEventReceiver] Punching bag " + punchingBags[i]->name() +
                           " has no animation.");
  }
}

void PunchEventReceiver::TrainingPunch() {
  if (punchingBags.empty()) {
    engine::Log::Warning("[PunchEventReceiver] " + gameObject().name() + " has no punching bags to hit.");
    return;
  }
  bool any = false;
  for (auto& bag : punchingBags) {
    if (!bag || !bag->activeInHierarchy()) continue;
    // Set before the animation check, so a visible bag without an Animation gets its own warning
    // and not the closing one about no bag being on show.
    any = true;
    auto* animation = bag->GetComponent<engine::Animation>();
    if (!animation) {
      engine::Log::Warning("[PunchEventReceiver] Punching bag " + bag->name() + " has no animation.");
      continue;
    }
    // Without a configured name the bag's default clip plays, or failing that its first state. A
    // bag with neither plays nothing.
    if (animationName.empty()) {
      if (!animation->clip()) {
        engine::Log::Warning("[PunchEventReceiver] Punching bag " + bag->name() +
                             " has no default clip: its first clip plays.");
        if (!animation->states().empty()) animation->Play(animation->states().front()->name());
      } else {
        animation->Play();
      }
    } else if (animation->GetClip(animationName)) {
      animation->Play(animationName);
    } else {
      engine::Log::Warning("[PunchEventReceiver] Punching bag " + bag->name() + " has no clip \"" +
                           animationName + "\".");
    }
  }
  if (!any)
    engine::Log::Warning("[PunchEventReceiver] No punching bag of " + gameObject().name() + " is on show.");
}

void Attack_AnimationsTest::Start() {
  localAC = gameObject().GetComponent<engine::Animator>();
}

// The three keys are tested separately, so several can fire in one frame. Parameters are set
// before their trigger, so the transition it starts reads the fresh values.
void Attack_AnimationsTest::LateUpdate() {
  if (!localAC) return;
  if (engine::Input::GetKeyDown(engine::KeyCode::Q)) {
    localAC->SetFloat("punch_variant", engine::Random::Range(0.0f, 1.0f));
    // The integer range leaves out its upper bound, so the index is 0, 1 or 2.
    localAC->SetInteger("punch_index", engine::Random::Range(0, 3));
    localAC->SetTrigger("punch");
  }
  if (engine::Input::GetKeyDown(engine::KeyCode::W)) {
    localAC->SetFloat("gethit_variant", engine::Random::Range(0.0f, 1.0f));
    localAC->SetTrigger("gethit");
  }
  if (engine::Input::GetKeyDown(engine::KeyCode::E)) {
    localAC->SetFloat("dodge_variant", engine::Random::Range(0.0f, 1.0f));
    localAC->SetTrigger("dodge");
  }
}
