/*
 * Polls four configurable keys each frame and passes a pressed key's action to both animators in
 * the same frame; with either animator unset or the trigger name empty, a press does nothing.
 */
#include "characters/model/AnimationAction_Play.h"

#include <array>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"

void AnimationAction_Play::Update() {
  const std::array<std::pair<engine::KeyCode, std::int32_t>, 4> keys{{{State_1, animator_State_1_ActionIndex},
                                                                      {State_2, animator_State_2_ActionIndex},
                                                                      {State_3, animator_State_3_ActionIndex},
                                                                      {State_4, animator_State_4_ActionIndex}}};
  for (const auto& [key, actionIndex] : keys) {
    if (!engine::Input::GetKeyDown(key)) continue;
    if (!animator1 || !animator2 || actionTriggerName.empty()) continue;
    for (engine::Animator* animator : {animator1.get(), animator2.get()}) {
      // The index goes in first, so it is already in place when the trigger asks for the
      // transition.
      animator->SetInteger(actionIndexName, actionIndex);
      animator->SetTrigger(actionTriggerName);
    }
  }
}
