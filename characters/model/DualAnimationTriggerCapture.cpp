/*
 * Drives two animators from the keyboard. Start applies each animator's start options once; Update
 * then polls four keys and sends a pressed slot to both animators, the first one before the
 * second. The two helpers skip a missing animator, so the component also works with only one
 * assigned.
 */
#include "characters/model/DualAnimationTriggerCapture.h"

#include <array>

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"

namespace {

// The two options are independent, and an empty name turns its option off. The integer goes first
// so that it is already in place when the trigger is set.
void ApplyStart(engine::Animator* animator, bool applyInteger, const std::string& integerName, std::int32_t value,
                bool applyTrigger, const std::string& triggerName) {
  if (!animator) return;
  if (applyInteger && !integerName.empty()) animator->SetInteger(integerName, value);
  if (applyTrigger && !triggerName.empty()) animator->SetTrigger(triggerName);
}

// An empty trigger name skips the whole slot for this animator, its integer included, while an
// empty parameter name only leaves out the integer.
void FireSlot(engine::Animator* animator, const std::string& trigger, const std::string& parameter,
              std::int32_t actionId) {
  if (!animator || trigger.empty()) return;
  if (!parameter.empty()) animator->SetInteger(parameter, actionId);
  animator->SetTrigger(trigger);
}

}  // namespace

void DualAnimationTriggerCapture::Start() {
  ApplyStart(Animator1.get(), applyIntegerParameterOnStart1, integerParameterName1, integerParameterValue1,
             applyTriggerOnStart1, triggerName1);
  ApplyStart(Animator2.get(), applyIntegerParameterOnStart2, integerParameterName2, integerParameterValue2,
             applyTriggerOnStart2, triggerName2);
}

void DualAnimationTriggerCapture::Update() {
  // The strings are references to the component's fields, so building the table each frame copies
  // none of them and picks up changed settings. A slot must not outlive this call.
  struct Slot {
    engine::KeyCode key;
    const std::string& trigger1;
    const std::string& parameter1;
    std::int32_t id1;
    const std::string& trigger2;
    const std::string& parameter2;
    std::int32_t id2;
  };
  const std::array<Slot, 4> slots{{
      {trigger1Key, Animator1Trigger1, Animator1ActionIdParameter1, Animator1ActionId1, Animator2Trigger1,
       Animator2ActionIdParameter1, Animator2ActionId1},
      {trigger2Key, Animator1Trigger2, Animator1ActionIdParameter2, Animator1ActionId2, Animator2Trigger2,
       Animator2ActionIdParameter2, Animator2ActionId2},
      {trigger3Key, Animator1Trigger3, Animator1ActionIdParameter3, Animator1ActionId3, Animator2Trigger3,
       Animator2ActionIdParameter3, Animator2ActionId3},
      {trigger4Key, Animator1Trigger4, Animator1ActionIdParameter4, Animator1ActionId4, Animator2Trigger4,
       Animator2ActionIdParameter4, Animator2ActionId4},
  }};
  for (const Slot& slot : slots) {
    // Slots are checked independently, so two keys pressed in one frame both fire in table order.
    // With the defaults, Space and Tab together set "action_id" to 15, then 16, and both triggers
    // are set.
    if (!engine::Input::GetKeyDown(slot.key)) continue;
    FireSlot(Animator1.get(), slot.trigger1, slot.parameter1, slot.id1);
    FireSlot(Animator2.get(), slot.trigger2, slot.parameter2, slot.id2);
  }
}
