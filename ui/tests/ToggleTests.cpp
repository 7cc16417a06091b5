/*
 * Drives a toggle built from plain UI nodes by calling its pointer handlers directly, then reads
 * back its caption, knob position, colours and raised events. The fixture binds a fake
 * localization before any toggle exists, and Make assembles the node tree the component works on.
 * One test follows a change of value, by tap and by code; the other follows the tints for the
 * disabled and pressed states.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ILocalization.h"
#include "core/ServiceLocator.h"
#include "engine/di/Container.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "ui/UINodes.h"
#include "ui/components/MToggle.h"

namespace toggle_tests {

using engine::Color;

// A toggle track with a knob a third of its width and a caption, over localized "on" and "off" terms.
class ToggleTest : public ::testing::Test {
 protected:
  // Localization has to be bound and the container resolved before Make activates a toggle,
  // because the caption is expected to be localized from the start.
  ToggleTest() {
    localization->terms[DeviceLanguage::English] = {{"on", "ON"}, {"off", "OFF"}};
    container.Bind<ILocalization>().FromInstance(localization);
    container.Install<ServiceLocatorInstaller>();
    container.ResolveNonLazy();
  }
  ~ToggleTest() override { container.Dispose(); }

  MToggle& Make(bool interactable) {
    auto& canvas = engine::GameObject::CreateUI("Canvas");
    auto& track = ui_nodes::Node("Toggle", canvas.transform(), {0.5f, 0.5f}, {0, 0}, {90, 30});
    // Kept inactive while it is assembled, so the component wakes only after its knob, colours and
    // interactable flag are set.
    track.gameObject().SetActive(false);
    ui_nodes::Plate(track, Color::white(), true);
    // Sized by anchors alone, from 0 to a third of the track, so moving the knob means shifting
    // its anchors.
    knob = &ui_nodes::Node("Knob", track, {0, 0}, {1.0f / 3, 1}, {0, 0}, {0, 0});
    ui_nodes::Plate(*knob, {1, 1, 0, 1});
    ui_nodes::AddText(ui_nodes::Node("Caption", track, {0, 0}, {1, 1}, {0, 0}, {0, 0}), 20, Color::white());
    auto& toggle = track.gameObject().AddComponent<MToggle>();
    toggle.switchT = knob;
    toggle.onColor = {0, 1, 0, 1};
    toggle.offColor = {1, 0, 0, 1};
    toggle.interactable = interactable;
    track.gameObject().SetActive(true);
    return toggle;
  }

  testing_support::Harness harness;
  engine::di::Container container;
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  // Null until Make runs; the node belongs to the scene and is not freed here.
  engine::RectTransform* knob = nullptr;
};

TEST_F(ToggleTest, ATapFlipsItMovingTheKnobColourAndLocalizedCaptionAndRaisesTheNewValue) {
  MToggle& toggle = Make(true);
  EXPECT_EQ(toggle.toggleText->text(), "ON");
  // The toggle starts on, and activation has already moved the knob from the left third to the
  // right one, 2/3 to 1.
  EXPECT_FLOAT_EQ(knob->anchorMin().x, 2.0f / 3);
  std::vector<bool> raised;
  // The captions replace the localized terms, with the one for on first: the tap to off shows the
  // second, "No". The callback writes to a local vector, so the toggle must not be tapped after
  // this test returns.
  toggle.Init(MToggleData({std::function<void(bool)>([&raised](bool on) { raised.push_back(on); }),
                           std::vector<std::string>{"Yes", "No"}, 42}));
  engine::ui::PointerEventData tap;
  toggle.OnPointerClick(tap);
  EXPECT_EQ(raised, std::vector<bool>{false});
  EXPECT_FALSE(toggle.isOn);
  EXPECT_EQ(toggle.toggleText->text(), "No");
  EXPECT_EQ(toggle.toggleText->alignment, engine::ui::TextAlignment::Right);
  EXPECT_FLOAT_EQ(knob->anchorMax().x, 1.0f / 3);
  EXPECT_EQ(toggle.GetComponent<engine::ui::Graphic>()->color(), (Color{1, 0, 0, 1}));

  // By code it redraws without raising.
  toggle.ChangeState(true);
  EXPECT_EQ(raised.size(), 1u);
  EXPECT_EQ(toggle.toggleText->text(), "Yes");
}

TEST_F(ToggleTest, APressTintsEveryGraphicAndADisabledToggleIgnoresTaps) {
  MToggle& toggle = Make(false);
  // Must match the plate colour Make gives the knob. The knob suits this check because its own
  // colour does not depend on the value, unlike the track's, so a difference comes from the tint.
  const Color knobStart{1, 1, 0, 1};
  EXPECT_EQ(knob->GetComponent<engine::ui::Image>()->color(), knobStart * toggle.disabledTint);
  int raised = 0;
  toggle.OnToggleEvent.Subscribe([&raised](bool) { ++raised; });
  engine::ui::PointerEventData e;
  toggle.OnPointerClick(e);
  EXPECT_EQ(raised, 0);
  EXPECT_TRUE(toggle.isOn);

  toggle.SetInteractable(true);
  // The exact start colour comes back, so a tint is applied to the remembered colour and does not
  // build up over earlier ones.
  EXPECT_EQ(knob->GetComponent<engine::ui::Image>()->color(), knobStart);
  toggle.OnPointerDown(e);
  EXPECT_EQ(knob->GetComponent<engine::ui::Image>()->color(), knobStart * toggle.pressedTint);
  // Leaving the toggle ends the press without a click and takes the tint off.
  toggle.OnPointerExit(e);
  EXPECT_EQ(toggle.state, MToggle::State::None);
  EXPECT_EQ(knob->GetComponent<engine::ui::Image>()->color(), knobStart);
}

}  // namespace toggle_tests
