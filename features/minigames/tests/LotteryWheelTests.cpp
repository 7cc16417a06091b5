/*
 * Exercises the lottery wheel with queued mouse input and stepped frames, then compares the
 * events, angles and colours that result. Wheel builds the camera and the wheel for a test and
 * records two event streams, ticket selection and section focus. The gesture test runs the input
 * view alone, and the views tests cover the design storage, the overlay and the hints without a
 * wheel. Input, coasting and fades advance with the harness's frames, so moving a RunFrames or
 * RunFor changes what the next check means.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "features/minigames/lottery/LotteryTooltipViews.h"
#include "features/minigames/lottery/LotteryUIView.h"
#include "features/minigames/lottery/LotteryViews.h"
#include "features/minigames/lottery/LotteryWheelView.h"
#include "features/minigames/lottery/RotationInputView.h"
#include "features/minigames/lottery/TicketViews.h"
#include "features/minigames/lottery/TicketsVisualStorage.h"
#include "features/minigames/lottery/WheelRotationView.h"
#include "tests/support/Harness.h"
#include "ui/ObservedButton.h"

namespace lottery_wheel_tests {

// The shipped wheel at the origin under a camera that looks straight down, with nine numbered tickets.
struct Wheel {
  // The callbacks capture this, so a Wheel has to stay where it was built: a copy or move would
  // leave them writing to the old object. Both subscriptions come before Show, because showing
  // already focuses a ticket and the tests count that first report.
  Wheel() {
    h.Boot();
    auto& cameraObject = engine::GameObject::Create("Camera");
    cameraObject.tag = engine::Camera::kMainCameraTag;
    cameraObject.transform().SetPosition({0, 10, 1.2f});
    cameraObject.transform().SetLocalEulerAngles({90, 0, 0});
    camera = &cameraObject.AddComponent<engine::Camera>();
    camera->orthographicSize = 3.2f;
    auto& root = engine::Instantiate(LotteryViews::MakeWheel());
    view = root.GetComponent<LotteryWheelView>();
    view->TicketSelected.Subscribe([this](std::int32_t number) { selected.push_back(number); });
    carousel = view->_wheelRotationView.get();
    carousel->SectionFocused.Subscribe([this](std::int32_t index) { focused.push_back(index); });
    // Artwork numbers start at 10 and ticket indices at 0, so a test can tell which one an event
    // carries: the first ticket reports its focus as 0 and its selection as 10.
    view->Show({10, 11, 12, 13, 14, 15, 16, 17, 18}, "English");
    h.RunFrames(2);
  }

  engine::Vector2 OnScreen(engine::Vector3 world) const {
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }
  void Press(engine::Vector2 at) {
    engine::Input::QueueMouseButton(0, true, at);
    h.RunFrames(1);
  }
  void MoveTo(engine::Vector2 at) {
    engine::Input::QueueMouseMove(at);
    h.RunFrames(1);
  }
  void Release(engine::Vector2 at) {
    engine::Input::QueueMouseButton(0, false, at);
    h.RunFrames(1);
  }
  // A press, `steps` moves one frame apart by (dx, dy) each, and the release.
  void Drag(engine::Vector2 from, float dx, float dy, int steps) {
    Press(from);
    engine::Vector2 at = from;
    // The assignment inside the argument advances the point before each move, and the release
    // lands on the last one: from x 100 with dx 30 and 8 steps, the moves run from 130 to 340.
    for (int i = 0; i < steps; ++i) MoveTo(at = {at.x + dx, at.y + dy});
    Release(at);
  }
  float Angle() const { return carousel->transform().localEulerAngles().y; }
  // The focused ticket faces the front: its world angle about the vertical is 0.
  float FrontOffset() const {
    // DeltaAngle gives the shortest signed turn, so a ticket at 359.7 degrees is 0.3 from the
    // front and not 359.7.
    return std::fabs(engine::Mathf::DeltaAngle(0, view->FocusedTicket()->transform().eulerAngles().y));
  }

  testing_support::Harness h;
  engine::Camera* camera = nullptr;
  LotteryWheelView* view = nullptr;
  WheelRotationView* carousel = nullptr;
  std::vector<std::int32_t> selected;
  std::vector<std::int32_t> focused;
};

// Once the finger is 15 pixels from the press along either axis, the larger distance fixes the axis for the
// whole gesture (a tie is vertical); a release closer than that is a tap.
TEST(LotteryWheelTest, TheGestureIsATapOrADragLockedToOneAxis) {
  struct Case {
    const char* name;
    float dx, dy;
    int horizontal, vertical, taps;
  };
  for (const Case& c : {Case{"a short touch", 4, 6, 0, 0, 1}, Case{"rightward", 20, 5, 1, 0, 0},
                        Case{"upward", 10, 16, 0, 1, 0}, Case{"a tie", 15, 15, 0, 1, 0}}) {
    SCOPED_TRACE(c.name);
    testing_support::Harness h;
    h.Boot();
    auto& object = engine::GameObject::Create("Input");
    auto& input = object.AddComponent<RotationInputView>();
    int horizontalBegun = 0, verticalBegun = 0, horizontalSteps = 0, verticalSteps = 0, taps = 0, ends = 0;
    input.HorizontalDragBegun.Subscribe([&] { ++horizontalBegun; });
    input.OnVerticalDragStarted.Subscribe([&] { ++verticalBegun; });
    input.DragHorizontal.Subscribe([&](engine::Vector2) { ++horizontalSteps; });
    input.OnDragVertical.Subscribe([&](engine::Vector2) { ++verticalSteps; });
    input.Tapped.Subscribe([&] { ++taps; });
    input.HorizontalDragEnded.Subscribe([&] { ++ends; });
    input.OnVerticalDragEnded.Subscribe([&] { ++ends; });
    engine::Input::QueueMouseButton(0, true, {200, 200});
    h.RunFrames(1);
    engine::Input::QueueMouseMove({200 + c.dx, 200 + c.dy});
    h.RunFrames(1);
    // Later moves along the other axis keep the locked one.
    if (!c.taps) {
      // The extra 60 pixels would flip the axis if it were chosen again: the rightward case goes
      // from (20, 5) to (20, 65), mostly vertical, yet must stay horizontal. The tie goes from
      // (15, 15) to (75, 15) and must stay vertical.
      engine::Input::QueueMouseMove({200 + c.dx + (c.horizontal ? 0 : 60), 200 + c.dy + (c.horizontal ? 60 : 0)});
      h.RunFrames(1);
    }
    engine::Input::QueueMouseButton(0, false, {200 + c.dx, 200 + c.dy});
    h.RunFrames(1);
    EXPECT_EQ(horizontalBegun, c.horizontal);
    EXPECT_EQ(verticalBegun, c.vertical);
    // Two steps: the frame that recognises the drag and the frame of the extra move. The release
    // frame adds none.
    EXPECT_EQ(horizontalSteps, c.horizontal * 2) << "every frame from the recognition on";
    EXPECT_EQ(verticalSteps, c.vertical * 2);
    EXPECT_EQ(horizontalSteps + verticalSteps == 0, c.taps == 1);
    EXPECT_EQ(taps, c.taps);
    EXPECT_EQ(ends, c.horizontal + c.vertical);
  }
}

// A tap on the resting wheel does nothing; a swipe turns it, the release coasts and snaps the nearest
// ticket to the front, lit while the others darken by their angle.
TEST(LotteryWheelTest, ASwipeCoastsAndSnapsToTheNearestTicketWhichIsLit) {
  Wheel wheel;
  ASSERT_EQ(wheel.focused, (std::vector<std::int32_t>{0}));
  const engine::Vector2 middle = wheel.OnScreen({0, 0, 0});
  wheel.Press(middle);
  wheel.Release(middle);
  wheel.h.RunFor(0.5);
  EXPECT_EQ(wheel.Angle(), 0) << "a tap does not rotate a resting wheel";
  EXPECT_EQ(wheel.focused.size(), 1u);

  // Starts 150 pixels left of the middle and ends 90 to its right. The first move of 30 already
  // passes the 15 pixel threshold, so the drag turns horizontal there.
  wheel.Drag({middle.x - 150, middle.y}, 30, 0, 8);
  EXPECT_TRUE(wheel.carousel->IsWheelMoving()) << "a fast release coasts";
  EXPECT_GT(std::fabs(wheel.carousel->RotationVelocity()), 5);
  ASSERT_TRUE(wheel.h.RunUntil([&] { return wheel.carousel->Focused(); }, 60 * 20));
  // One report from the show and one from the snap; tickets that pass the front during the coast
  // must add none.
  ASSERT_EQ(wheel.focused.size(), 2u);
  EXPECT_EQ(wheel.view->FocusedTicketNumber(), wheel.focused.back());
  EXPECT_NE(wheel.focused.back(), 0);
  EXPECT_LT(wheel.FrontOffset(), 0.5f) << "the snap puts the ticket in front";
  wheel.h.RunFrames(1);
  for (std::size_t i = 0; i < wheel.view->_tickets.size(); ++i) {
    const SelectableTicketView& ticket = *wheel.view->_tickets[i];
    // FocusedTicketNumber is a position in _tickets, not the artwork number. Nine tickets share
    // the circle, 360 / 9 = 40 degrees apart, so even the nearest neighbour of the front ticket
    // has to be clearly darkened.
    if (static_cast<std::int32_t>(i) == wheel.view->FocusedTicketNumber())
      EXPECT_NEAR(ticket._blackout->color.a, 0, 0.02f);
    else
      EXPECT_GT(ticket._blackout->color.a, 0.5f) << "ticket " << i << " is 40 degrees or more from the front";
  }
}

// An upward drag that starts on the front ticket pulls it out and selects its artwork number; one that
// starts on another ticket, or a downward one, selects nothing.
TEST(LotteryWheelTest, AnUpwardDragOnTheFrontTicketSelectsItsNumber) {
  Wheel wheel;
  SelectableTicketView& front = *wheel.view->FocusedTicket();
  SelectableTicketView& side = *wheel.view->_tickets[3];
  const engine::Vector2 sideAt = wheel.OnScreen(side.transform().position());
  // The drags that must be refused come first, since the accepted one leaves the wheel confirming
  // and its input view disabled.
  wheel.Drag(sideAt, 0, 20, 8);
  EXPECT_TRUE(wheel.selected.empty());
  const engine::Vector2 frontAt = wheel.OnScreen(front.transform().position());
  wheel.Drag(frontAt, 0, -20, 8);
  EXPECT_TRUE(wheel.selected.empty()) << "downward leaves it in place";
  wheel.Drag(frontAt, 0, 20, 8);
  EXPECT_EQ(wheel.selected, (std::vector<std::int32_t>{10}));
  EXPECT_TRUE(wheel.view->SelectionConfirming());
  EXPECT_FALSE(wheel.view->_inputView->enabled());
}

// With fewer artwork numbers than tickets the extra tickets take numbers from the start again, said once.
TEST(LotteryWheelTest, FewerNumbersThanTicketsWrapAroundWithOneWarning) {
  // Capture starts before the Wheel is built, so the constructor's Show is counted too: nine
  // numbers for nine tickets give no warning there, and the two short lists together give one.
  engine::LogCapture log;
  Wheel wheel;
  wheel.view->Show({5, 6}, "English");
  wheel.view->Show({5, 6}, "Russian");
  std::vector<std::int32_t> numbers;
  for (const auto& ticket : wheel.view->_tickets) numbers.push_back(ticket->ViewNumber);
  // Ticket i takes numbers[i % 2], so ticket 8, the ninth, gets 5 again.
  EXPECT_EQ(numbers, (std::vector<std::int32_t>{5, 6, 5, 6, 5, 6, 5, 6, 5}));
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
}

// Language names are reduced to two keys before a lookup: Russian and ru in any letter case give
// Russian, while German and the mere prefix russ give English. Designs and erasable layers both
// accept the raw name, so a caller need not normalise it first.
TEST(LotteryViewsTest, DesignsFollowTheLanguageAndWrapPastTheList) {
  testing_support::Harness h;
  TicketsVisualStorage storage;
  const auto texture = [] { return std::shared_ptr<engine::Texture>(engine::Texture2D::Create(2, 2)); };
  for (int i = 0; i < 5; ++i) storage.RussianDesigns.push_back({texture(), texture()});
  for (int i = 0; i < 6; ++i) storage.EnglishDesigns.push_back({texture(), texture()});
  for (const char* russian : {"Russian", "ru", "RU", "rUsSiAn"})
    EXPECT_EQ(TicketsVisualStorage::NormalizeLotteryLanguage(russian), "Russian") << russian;
  for (const char* english : {"English", "German", "", "russ"})
    EXPECT_EQ(TicketsVisualStorage::NormalizeLotteryLanguage(english), "English") << english;
  // Compares addresses, so the result must point at the stored element and not at a copy. The
  // lists are complete by now; a later push_back could reallocate them and leave such pointers
  // dangling.
  EXPECT_EQ(storage.GetCyclicMaterial(13, "ru"), &storage.RussianDesigns[3]) << "13 of 5 designs is design 3";
  // With six English designs, 13 % 6 would be 1, but index 3 is expected here, as for the five
  // Russian ones.
  EXPECT_EQ(storage.GetCyclicMaterial(13, "English"), &storage.EnglishDesigns[3]);
  EXPECT_EQ(storage.GetCyclicMaterial(2, "English"), &storage.EnglishDesigns[2]);

  engine::LogCapture log;
  // Only English gets a layer, so German resolves to it, while ru finds none and logs the missing
  // key beside the existing ones.
  storage.ErasableLayers["English"] = engine::Sprite::Create(engine::Texture2D::Create(2, 2), engine::Rect(0, 0, 2, 2));
  EXPECT_TRUE(storage.GetActualErasableLayer("German"));
  EXPECT_FALSE(storage.GetActualErasableLayer("ru"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Can't find erasable layer Russian. Keys: English"));
}

// Follows one overlay through its life, each step starting from the state the last one left. Show
// activates the object at once with alpha 0 and then fades in. HideDetails without effects
// switches off the details alone, while the default mode fades and then deactivates the whole
// overlay.
TEST(LotteryViewsTest, TheOverlayKeepsItsChancesAndHidesItsDetailsWithOrWithoutEffects) {
  testing_support::Harness h;
  h.Boot();
  LotteryUIView& view = *engine::Instantiate(LotteryViews::MakeUIView()).GetComponent<LotteryUIView>();
  EXPECT_EQ(view.GetChancesData(), (std::pair<std::string, std::string>{"0%", "0%"}));
  view.Initialize("76%", "24%");
  EXPECT_EQ(view.GetChancesData(), (std::pair<std::string, std::string>{"76%", "24%"}));
  ASSERT_TRUE(view.ChancesButtonRect());
  int closes = 0;
  view.CloseClicked.Subscribe([&] { ++closes; });

  view.Show();
  EXPECT_TRUE(view.gameObject().activeSelf());
  EXPECT_EQ(view._canvasGroup->alpha, 0);
  h.RunFor(view._fadeDuration + 0.05);
  EXPECT_EQ(view._canvasGroup->alpha, 1);
  EXPECT_TRUE(view.ChancesButton()->gameObject().activeSelf());
  view.HideDetails(EWindowEffectsMode::WithoutEffects);
  EXPECT_FALSE(view._details->activeSelf());
  EXPECT_TRUE(view.gameObject().activeSelf());
  view.HideDetails(EWindowEffectsMode::Default);
  EXPECT_TRUE(view.gameObject().activeSelf()) << "the fade runs first";
  h.RunFor(view._fadeDuration + 0.05);
  EXPECT_FALSE(view.gameObject().activeSelf());
  view.Show();
  view._closeButton->Clicked.Raise();
  EXPECT_EQ(closes, 1);
  view.Hide();
  EXPECT_FALSE(view.ChancesButton()->gameObject().activeSelf());
}

// The fading hint appears 500 ms after the show and fades in over 0.5 s; hidden within the delay it never
// appears. The drag hint ignores a show while it runs.
TEST(LotteryViewsTest, TheHintsKeepTheirDelaysAndFades) {
  testing_support::Harness h;
  h.Boot();
  auto& object = engine::GameObject::Create("Hint");
  auto& sprite = object.AddComponent<engine::SpriteRenderer>();
  auto& hint = object.AddComponent<HorizontalTooltipView>();
  hint._spriteRenderer = &sprite;
  object.SetActive(false);
  hint.Show();
  h.RunFor(0.45);
  EXPECT_FALSE(object.activeSelf());
  // Now 0.55 s after the show, so about 0.05 s of the 0.5 s fade has run, a tenth of it. The next
  // 0.5 s carries it past its end.
  h.RunFor(0.1);
  EXPECT_TRUE(object.activeSelf());
  EXPECT_LT(sprite.color.a, 0.2f);
  h.RunFor(0.5);
  EXPECT_NEAR(sprite.color.a, 1, 1e-3f);
  hint.Hide();
  h.RunFor(0.12);
  EXPECT_FALSE(object.activeSelf()) << "the fade out takes a fifth of the fade";

  hint.Show();
  h.RunFor(0.3);
  hint.Hide();
  h.RunFor(1);
  EXPECT_FALSE(object.activeSelf()) << "a hide within the delay stops the appearance";

  auto& dragObject = engine::GameObject::Create("DragHint");
  auto& dragSprite = dragObject.AddComponent<engine::SpriteRenderer>();
  auto& drag = dragObject.AddComponent<VerticalDragTooltipView>();
  drag._spriteRenderer = &dragSprite;
  drag.Show();
  h.RunFor(1.0);
  const float z = dragObject.transform().localPosition().z;
  EXPECT_GT(z, 0);
  drag.Show();
  // No frame runs between the two reads, so a restart that put the hint back at its start would
  // show up as a changed z.
  EXPECT_EQ(dragObject.transform().localPosition().z, z) << "a show while it loops changes nothing";
  // Opacity follows height: at half of _moveHeight the alpha is 0.5.
  EXPECT_NEAR(dragSprite.color.a, z / drag._moveHeight, 1e-3f);
  drag.Hide();
  EXPECT_FALSE(drag.IsRunning());
}

}  // namespace lottery_wheel_tests
