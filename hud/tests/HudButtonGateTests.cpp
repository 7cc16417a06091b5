/*
 * Checks that HudButtonGate carries the state of a readiness source into a callback, a lockable
 * widget or a button, once on binding and again on later changes. The tests flip one shared
 * ReadinessFlag, which starts as not ready, and look at what reached the target. Disposing the
 * returned binding ends the updates.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "ui/ReadinessSource.h"
#include "tests/support/Harness.h"
#include "ui/ObservedButton.h"
#include "hud/HudButtonGate.h"
#include "ui/widgetslots/ILockableWidget.h"
#include "ui/widgetslots/SlotWidgetView.h"

namespace hud_button_gate_tests {

class NotedWidget final : public ILockableWidget {
 public:
  // Keeps the whole sequence, so a repeated or missing call fails the test as well as a wrong
  // value.
  void SetLocked(bool locked) override { calls.push_back(locked); }
  std::vector<bool> calls;
};

class HudButtonGateTest : public ::testing::Test {
 protected:
  testing_support::Harness harness{0.02};
  std::shared_ptr<ReadinessFlag> source = std::make_shared<ReadinessFlag>();
};

TEST_F(HudButtonGateTest, TheBindingAppliesTheReadinessAtOnceAndOnEveryChangeUntilDisposed) {
  std::vector<bool> applied;
  auto binding = HudButtonGate::Bind(source, [&](bool ready) { applied.push_back(ready); });
  source->MarkReady();
  source->Reset();
  EXPECT_EQ(applied, (std::vector<bool>{false, true, false}));
  binding->Dispose();
  source->MarkReady();
  EXPECT_EQ(applied.size(), 3u);
}

TEST_F(HudButtonGateTest, AWidgetIsLockedExactlyWhileNotReadyAndADestroyedOneIsLeftAlone) {
  NotedWidget plain;
  auto plainGate = HudButtonGate::GateBy(plain, source);
  source->MarkReady();
  EXPECT_EQ(plain.calls, (std::vector<bool>{true, false}));

  auto& object = engine::GameObject::CreateUI("widget");
  auto& view = object.AddComponent<SlotWidgetView>();
  // Bound while the source is already ready, so the first state applied here is unlocked.
  auto viewGate = HudButtonGate::GateBy(view, source);
  EXPECT_FALSE(view.IsLocked());
  source->Reset();
  EXPECT_TRUE(view.IsLocked());
  engine::Object::DestroyImmediate(&object);
  source->MarkReady();  // reaches no destroyed widget
  EXPECT_EQ(plain.calls, (std::vector<bool>{true, false, true, false}));
}

TEST_F(HudButtonGateTest, AButtonTakesTapsExactlyWhileReady) {
  auto& object = engine::GameObject::CreateUI("button");
  // Kept inactive until Button is set, so the component never becomes active without the control
  // it wraps.
  object.SetActive(false);
  auto& button = object.AddComponent<ObservedButton>();
  button.Button = &object.AddComponent<engine::ui::Button>();
  object.SetActive(true);
  auto gate = HudButtonGate::GateBy(button, source);
  EXPECT_FALSE(button.interactable());
  source->MarkReady();
  EXPECT_TRUE(button.interactable());
  gate->Dispose();
  // With the gate disposed the button keeps its last state, so losing readiness no longer turns it
  // off.
  source->Reset();
  EXPECT_TRUE(button.interactable());
}

}  // namespace hud_button_gate_tests
