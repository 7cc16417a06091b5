/*
 * Runs gym scene components against a simulated frame loop and checks what they switch on, play or
 * log. The toggle fixture puts the same objects into the component's lists and into its own
 * vectors, so a test acts through the click handlers and reads the outcome back as strings of ones
 * and zeros. Where a component needs its fields at start-up, its object is kept inactive until
 * they are filled. Error paths are checked through a log capture that must exist before the call
 * that logs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "tests/support/Harness.h"
#include "worldmap/scene/GymBehaviours.h"

namespace gym_behaviour_tests {

using engine::GameObject;

// A preview over three outfits with their in-hands and part equipment and a target to toggle.
class GymToggleTest : public ::testing::Test {
 protected:
  // The three lists run in parallel: index i is one outfit with its in-hand and its part
  // equipment. Just the outfit at startActive is switched on; hands and parts stay as created, so
  // the component itself has to bring them in line at start-up.
  Gym_ToggleObjectOnRightClick& Make(int startActive) {
    auto& object = GameObject::Create("Preview");
    // The object stays off until the lists are filled, because a component added to an active
    // object can start at once and would find them empty.
    object.SetActive(false);
    auto& toggle = object.AddComponent<Gym_ToggleObjectOnRightClick>();
    for (int i = 0; i < 3; ++i) {
      outfits.push_back(&GameObject::Create("Outfit" + std::to_string(i)));
      outfits.back()->SetActive(i == startActive);
      hands.push_back(&GameObject::Create("Hands" + std::to_string(i)));
      parts.push_back(&GameObject::Create("Part" + std::to_string(i)));
      toggle.objectList.emplace_back(outfits.back());
      toggle.equipmentInHandsList.emplace_back(hands.back());
      toggle.equipmentPartList.emplace_back(parts.back());
    }
    target = &GameObject::Create("Bag");
    toggle.targetObject = target;
    // With both switches on, the target's state picks the list that shows the equipment: hands
    // while it is on, parts once it is off.
    toggle.useTargetObject = toggle.useSwitchEquipment = true;
    object.SetActive(true);
    h.RunFrames(1);
    return toggle;
  }

  // Which outfit, hands and part are on: '1' on, '0' off.
  static std::string Shown(const std::vector<GameObject*>& list) {
    // The character at position i stands for list index i, so a list with just its last object on
    // reads "001". It reads the object's own flag, not that of its parents.
    std::string s;
    for (auto* o : list) s += o->activeSelf() ? '1' : '0';
    return s;
  }

  testing_support::Harness h;
  std::vector<GameObject*> outfits, hands, parts;
  GameObject* target = nullptr;
};

TEST_F(GymToggleTest, LeftClicksCycleTheOutfitsAndTheEquipmentFollowsTheTarget) {
  // Starting on the last outfit shows that the index is taken from the active outfit, and makes
  // the first click wrap from 2 to 0.
  Gym_ToggleObjectOnRightClick& toggle = Make(2);
  EXPECT_EQ(toggle.currentIndex, 2);
  EXPECT_EQ(Shown(hands), "001");
  EXPECT_EQ(Shown(parts), "000");
  const struct {
    int index;
    const char* outfits;
  } clicks[] = {{0, "100"}, {1, "010"}, {2, "001"}, {0, "100"}};
  // Four clicks from index 2 give 0, 1, 2, 0, so the wrap is crossed twice. The target is still
  // on, so the hands must show the same pattern as the outfits.
  for (const auto& c : clicks) {
    toggle.HandleLeftClick();
    EXPECT_EQ(toggle.currentIndex, c.index);
    EXPECT_EQ(Shown(outfits), c.outfits);
    EXPECT_EQ(Shown(hands), c.outfits);
  }
  // The right click switches the target off while the index is 0, so the equipment moves from the
  // hands to the first part.
  toggle.HandleRightClick();
  EXPECT_FALSE(target->activeSelf());
  EXPECT_EQ(Shown(hands), "000");
  EXPECT_EQ(Shown(parts), "100");
}

TEST_F(GymToggleTest, MismatchedOrMissingListsAreLoggedWithTheObjectsName) {
  engine::LogCapture log;
  auto& object = GameObject::Create("Broken");
  auto& toggle = object.AddComponent<Gym_ToggleObjectOnRightClick>();
  toggle.objectList = {&GameObject::Create("A"), &GameObject::Create("B")};
  toggle.equipmentInHandsList = {&GameObject::Create("H")};
  toggle.useTargetObject = true;
  // The lists were assigned after the component was added to an active object, so the lengths 1
  // and 2 in the message can only have been read during this frame.
  h.RunFrames(1);
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "EquipmentInHandsList length (1) does not match objectList length (2) in Broken"));
  toggle.HandleRightClick();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Target object is not assigned in Broken"));
  // With no outfits there is no next index to move to, so the click must end in an error line.
  toggle.objectList.clear();
  toggle.HandleLeftClick();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Object list is empty or not assigned in Broken"));
}

TEST(PunchEventReceiverTest, APunchSwingsOnlyTheBagsOnShow) {
  testing_support::Harness h;
  engine::LogCapture log;
  auto& boxer = GameObject::Create("Boxer");
  boxer.SetActive(false);
  auto& receiver = boxer.AddComponent<PunchEventReceiver>();
  std::vector<engine::Animation*> bags;
  for (int i = 0; i < 3; ++i) {
    auto& bag = GameObject::Create("Bag" + std::to_string(i));
    auto& animation = bag.AddComponent<engine::Animation>();
    // Without automatic play, a running "Hit" can come only from the punch.
    animation.playAutomatically = false;
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Hit";
    animation.SetClip(clip);
    // The middle bag is off, with a bag on show either side of it, so skipping it must not end the
    // loop early.
    bag.SetActive(i != 1);
    bags.push_back(&animation);
    receiver.punchingBags.emplace_back(&bag);
  }
  boxer.SetActive(true);
  engine::AnimationEvent punch;
  punch.functionName = "TrainingPunch";
  // The punch arrives by function name, as it would from a clip; the true result means the
  // receiver knew the name.
  EXPECT_TRUE(receiver.ReceiveAnimationEvent(punch));
  EXPECT_TRUE(bags[0]->IsPlaying("Hit"));
  EXPECT_FALSE(bags[1]->IsPlaying("Hit"));
  EXPECT_TRUE(bags[2]->IsPlaying("Hit"));

  receiver.animationName = "Swing";
  // The first bag still plays "Hit" from the earlier punch; unless it is stopped here, the check
  // below could not tell that the renamed punch started nothing.
  bags[0]->Stop();
  receiver.TrainingPunch();
  EXPECT_FALSE(bags[0]->IsPlaying("Hit"));
  EXPECT_TRUE(log.ContainsPart("Swing"));
}

TEST(GymForceActionTest, SwitchingOnPlaysTheActionAndWithoutAnAnimatorSaysSo) {
  testing_support::Harness h;
  engine::LogCapture log;
  auto& fighter = GameObject::Create("Fighter");
  fighter.SetActive(false);
  auto& animator = fighter.AddComponent<engine::Animator>();
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->parameters = {{"action_id", engine::AnimatorControllerParameterType::Int},
                            {"play_action", engine::AnimatorControllerParameterType::Trigger}};
  animator.SetController(controller);
  auto& force = fighter.AddComponent<Gym_ForceActionAnimation>();
  force.SetForceActionID(4);
  // No frame is run after this, so the id and the trigger must be set during activation itself,
  // which is why the id is given beforehand.
  fighter.SetActive(true);
  EXPECT_EQ(animator.GetInteger("action_id"), 4);
  EXPECT_TRUE(animator.IsTriggerSet("play_action"));

  auto& bare = GameObject::Create("Bare");
  // This object is already active, so adding the component is enough to get the error, without a
  // frame.
  bare.AddComponent<Gym_ForceActionAnimation>();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Animator component is missing on Bare"));
}

}  // namespace gym_behaviour_tests
