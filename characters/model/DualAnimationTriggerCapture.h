/*
 * Holds the settings of a two-animator preview: one set of keys, and for each animator four slots
 * of trigger, parameter name and action id, plus its start options. A slot number ties the fields
 * together, so key 2 uses the second slot of both animators. Start reads the start options once,
 * while Update reads the keys and slots anew each frame.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Animator;
}

// Previews a cage and the character locked in it: four keys fire a trigger of each slot on each animator,
// setting the slot's action id first; on its first frame it applies each animator's start options.
class DualAnimationTriggerCapture : public engine::Component {
 public:
  engine::Ref<engine::Animator> Animator1;
  engine::Ref<engine::Animator> Animator2;
  // The keys are shared: one press fires the same slot on both animators.
  engine::KeyCode trigger1Key = engine::KeyCode::Space;
  engine::KeyCode trigger2Key = engine::KeyCode::Tab;
  engine::KeyCode trigger3Key = engine::KeyCode::Alpha1;
  engine::KeyCode trigger4Key = engine::KeyCode::Alpha2;

  std::string Animator1Trigger1 = "LockCage";
  std::string Animator1ActionIdParameter1 = "action_id";
  std::int32_t Animator1ActionId1 = 15;
  std::string Animator1Trigger2 = "UnlockCage";
  std::string Animator1ActionIdParameter2 = "action_id";
  std::int32_t Animator1ActionId2 = 16;
  // While this name is empty the slot does nothing on this animator, so the id 17 below is not
  // sent either.
  std::string Animator1Trigger3;
  std::string Animator1ActionIdParameter3 = "action_id";
  std::int32_t Animator1ActionId3 = 17;
  std::string Animator1Trigger4;
  std::string Animator1ActionIdParameter4 = "action_id";
  std::int32_t Animator1ActionId4 = 18;
  // While this is false the name and value below are ignored: "idle_index" is set to 1 at the
  // start only once it is switched on.
  bool applyIntegerParameterOnStart1 = false;
  std::string integerParameterName1 = "idle_index";
  std::int32_t integerParameterValue1 = 1;
  bool applyTriggerOnStart1 = false;
  std::string triggerName1;

  std::string Animator2Trigger1 = "LockCharacter";
  std::string Animator2ActionIdParameter1 = "action_id";
  std::int32_t Animator2ActionId1 = 15;
  std::string Animator2Trigger2 = "UnlockCharacter";
  std::string Animator2ActionIdParameter2 = "action_id";
  std::int32_t Animator2ActionId2 = 16;
  std::string Animator2Trigger3;
  std::string Animator2ActionIdParameter3 = "action_id";
  std::int32_t Animator2ActionId3 = 17;
  std::string Animator2Trigger4;
  std::string Animator2ActionIdParameter4 = "action_id";
  std::int32_t Animator2ActionId4 = 18;
  bool applyIntegerParameterOnStart2 = false;
  // Even with the switch above on, no integer is set while this name is empty.
  std::string integerParameterName2;
  std::int32_t integerParameterValue2 = 0;
  // Unlike the first animator, this one gets its start trigger by default.
  bool applyTriggerOnStart2 = true;
  std::string triggerName2 = "activate_capture_state";

 protected:
  void Start() override;
  void Update() override;
};
