#pragma once

#include <cstdint>
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Animator;
}

// Drives two animators in step from four keys, for previewing paired animations: a pressed key sets the
// action index on both and fires the action trigger on both.
class AnimationAction_Play : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator1;
  engine::Ref<engine::Animator> animator2;
  engine::KeyCode State_1 = engine::KeyCode::Space;
  engine::KeyCode State_2 = engine::KeyCode::Tab;
  engine::KeyCode State_3 = engine::KeyCode::Alpha1;
  engine::KeyCode State_4 = engine::KeyCode::Alpha2;
  std::string actionTriggerName = "action_trigger";
  std::string actionIndexName = "action_index";
  std::int32_t animator_State_1_ActionIndex = 0;
  std::int32_t animator_State_2_ActionIndex = 1;
  std::int32_t animator_State_3_ActionIndex = 2;
  std::int32_t animator_State_4_ActionIndex = 3;

 protected:
  void Update() override;
};
