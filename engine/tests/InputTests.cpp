/*
 * Drives the input system through queued device events and checks what game code sees after each
 * sample. Events come from the Queue calls or from an InputScript, whose Wait separates one
 * frame's events from the next; Input::Sample then turns them into state for one frame. Some tests
 * call Sample themselves, while others run a Harness whose backend samples during event polling.
 * Input keeps its state in static members, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Exception.h"
#include "engine/Player.h"
#include "engine/Time.h"
#include "engine/camera/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "tests/support/Harness.h"

using engine::Input;
using engine::InputScript;
using engine::KeyCode;
using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;

namespace input_tests {

// Samples at the platform-events stage, as the window and headless backends do.
class SamplingBackend : public engine::IPlatformBackend {
 public:
  void PollEvents() override { Input::Sample(); }
  void Present() override {}
  bool IsHeadless() const override { return true; }
};

class InputTest : public ::testing::Test {
 protected:
  // Both resets are needed before the test because input and screen state are shared by the whole
  // process.
  void SetUp() override {
    Input::Reset();
    engine::Screen::Reset();
  }
  void TearDown() override { Input::Reset(); }

  // "B" began, "M" moved, "S" stationary, "E" ended, "C" canceled, per finger: "0B 1M".
  static std::string Phases() {
    std::string out;
    for (const Touch& t : Input::touches()) {
      if (!out.empty()) out += ' ';
      out += std::to_string(t.fingerId);
      // The phase value indexes the letters directly, so their order must match the order of the
      // TouchPhase enumerators.
      out += "BMSEC"[static_cast<int>(t.phase)];
    }
    return out;
  }
};

}  // namespace input_tests

using namespace input_tests;

TEST_F(InputTest, FrameFlagsHoldFromUpdateThroughLateUpdate) {
  testing_support::Harness h;
  // The harness's player gets a sampling backend, so each frame takes its sample when events are
  // polled, before update runs.
  h.player().SetBackend(std::make_shared<SamplingBackend>());
  h.Boot();
  std::vector<std::string> seen;
  auto record = [&](const char* stage) {
    seen.push_back(std::to_string(engine::Time::frameCount()) + stage +
                   (Input::GetMouseButtonDown(0) ? " down" : "") + (Input::GetMouseButton(0) ? " held" : "") +
                   (Input::GetMouseButtonUp(0) ? " up" : ""));
  };
  h.player().update.Add([&] { record(" update"); });
  h.player().lateUpdate.Add([&] { record(" late"); });
  h.RunFrames(1);
  // Frame 1 has already run, so the press lands in frame 2 and, two waits later, the release in
  // frame 4. The down and up flags each last for that whole frame, through late update.
  InputScript().Press({10, 20}).Wait(2).Release({10, 20});
  // A device event arriving mid-frame waits for the next sample.
  h.player().update.Add([&] {
    // This key is queued during frame 2's update, after that frame's sample, so it is picked up in
    // frame 3 and is still held at the end.
    if (engine::Time::frameCount() == 2) Input::QueueKey(KeyCode::Q, true);
  });
  h.RunFrames(4);
  EXPECT_EQ((std::vector<std::string>{"1 update", "1 late", "2 update down held", "2 late down held",
                                      "3 update held", "3 late held", "4 update up", "4 late up", "5 update",
                                      "5 late"}),
            seen);
  EXPECT_TRUE(Input::GetKey(KeyCode::Q));
  // A second sample in the same frame changes nothing.
  const auto before = Input::SampleCount();
  h.player().update.Add([&] { Input::Sample(); });
  h.RunFrames(1);
  // The frame samples once while polling; the extra call from update must not raise the count.
  EXPECT_EQ(before + 1, Input::SampleCount());
}

TEST_F(InputTest, PressAndReleaseInOneFrameAreSplitAcrossTwoFrames) {
  // Touch simulation is off, so this covers the mouse and keys alone.
  Input::SetSimulateTouchFromMouse(false);
  Input::QueueMouseButton(0, true, {5, 5});
  Input::QueueMouseButton(0, false, {6, 5});
  Input::QueueKey(KeyCode::Escape, true);
  Input::QueueKey(KeyCode::Escape, false);
  Input::Sample();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  // Everything after the held-over release waits too, keeping arrival order.
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  // The second sample delivers the mouse release and then the Escape press. Escape's own release
  // would again share a frame with its press, so it moves on to the third.
  Input::Sample();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Vector2(6, 5), Vector2(Input::mousePosition()));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  Input::Sample();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  Input::Sample();
  EXPECT_FALSE(Input::anyKey());
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

// A swipe whose press, moves and release all arrive before one frame plays over three: the press where it
// went down, the drag held at its end, then the release; a drag over several frames lets go at once.
TEST_F(InputTest, ADragArrivingWithinOneFrameIsSplitIntoPressDragAndRelease) {
  Input::QueueMouseButton(0, true, {10, 50});
  Input::QueueMouseMove({60, 50});
  Input::QueueMouseMove({110, 50});
  Input::QueueMouseButton(0, false, {110, 50});
  Input::Sample();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // The moves are held back along with the release, so the first frame reports the point where the
  // press happened, not the end of the swipe.
  EXPECT_EQ(Vector2(10, 50), Vector2(Input::mousePosition()));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Input::Sample();
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Vector2(110, 50), Vector2(Input::mousePosition()));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // Both moves arrive in this one frame and add up: 110 − 10 = 100.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(100, 0));
  Input::Sample();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

  // Held over frames, a release after no move this frame is delivered in it.
  Input::QueueMouseButton(0, true, {10, 50});
  Input::Sample();
  Input::QueueMouseMove({40, 50});
  Input::Sample();
  Input::QueueMouseButton(0, false, {40, 50});
  Input::Sample();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, TouchPhasesInStartOrderWithLiftedFingersListedOnce) {
  Input::SetSimulateTouchFromMouse(false);
  // Simulated touches are turned off so that the listed fingers are exactly the scripted ones.
  InputScript()
      .TouchDown(7, {100, 100})
      .Wait()
      .TouchDown(3, {300, 300})
      .TouchMove(7, {110, 95})
      .Wait()
      .TouchUp(7, {112, 95})
      .Wait()
      .TouchMove(3, {290, 300})
      .Wait()
      .TouchCancel(3, {290, 300});
  std::vector<std::string> frames;
  for (int i = 0; i < 6; ++i) {
    Input::Sample();
    frames.push_back(Phases());
  }
  // Finger 7 comes first because it went down first, despite its higher id. It is listed as ended
  // in the third frame and is gone in the fourth, and the cancelled finger 3 likewise leaves the
  // last frame empty.
  EXPECT_EQ((std::vector<std::string>{"7B", "7M 3B", "7E 3S", "3M", "3C", ""}), frames);
}

TEST_F(InputTest, TouchDeltasAreSincePreviousFrame) {
  Input::SetSimulateTouchFromMouse(false);
  InputScript()
      .TouchDown(0, {50, 60})
      .Wait()
      .TouchMove(0, {55, 60})
      .TouchMove(0, {58, 64})
      .Wait()
      .Wait()
      .TouchUp(0, {60, 64});
  Input::Sample();
  EXPECT_EQ(Vector2::zero(), Input::GetTouch(0).deltaPosition);
  Input::Sample();
  const Touch moved = Input::GetTouch(0);
  // Two moves in one frame give a single delta from the previous frame's position: (58, 64) − (50,
  // 60) = (8, 4). rawPosition stays where the finger went down.
  EXPECT_EQ(Vector2(8, 4), moved.deltaPosition);
  EXPECT_EQ(Vector2(50, 60), moved.rawPosition);
  // Pinch code reads the previous position as position − delta.
  EXPECT_EQ(Vector2(50, 60), moved.position - moved.deltaPosition);
  Input::Sample();
  EXPECT_EQ(TouchPhase::Stationary, Input::GetTouch(0).phase);
  EXPECT_EQ(Vector2::zero(), Input::GetTouch(0).deltaPosition);
  Input::Sample();
  EXPECT_EQ(TouchPhase::Ended, Input::GetTouch(0).phase);
  // A lifting finger still reports the movement that came with its release, from x = 58 to 60.
  EXPECT_EQ(Vector2(2, 0), Input::GetTouch(0).deltaPosition);
  // One touch is listed, so index 1 is just past the end.
  EXPECT_THROW(Input::GetTouch(1), engine::ArgumentOutOfRange);
  EXPECT_THROW(Input::GetTouch(-1), engine::ArgumentOutOfRange);
}

TEST_F(InputTest, DeviceModesMouseOnlyTouchOnlyAndBoth) {
  struct Case {
    const char* name;
    bool simulate;
    bool useMouse;
    bool expectMouse;
    bool expectTouch;
  } cases[] = {
      {"mouse only", false, true, true, false},
      {"touch only", false, false, false, true},
      {"mouse as touch", true, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share the static input state, so each starts from a reset before choosing its
    // mode.
    Input::Reset();
    Input::SetSimulateTouchFromMouse(c.simulate);
    if (c.useMouse) {
      InputScript().Press({40, 50}).Wait().Move({45, 50}).Wait().Release({45, 50});
    } else {
      InputScript().TouchDown(0, {40, 50}).Wait().TouchMove(0, {45, 50}).Wait().TouchUp(0, {45, 50});
    }
    int pointerDowns = 0, pointerUps = 0;
    // The frames are press, move, release and one idle frame, which would catch a release reported
    // twice.
    for (int frame = 0; frame < 4; ++frame) {
      Input::Sample();
      // The bool results count as 0 or 1. In the last case the mouse and its simulated finger
      // report the same press, and the total must still be 1.
      pointerDowns += Input::GetPointerDown();
      pointerUps += Input::GetPointerUp();
      if (frame == 0) {
        EXPECT_EQ(c.expectMouse, Input::GetMouseButtonDown(0));
        EXPECT_EQ(c.expectTouch ? 1 : 0, Input::touchCount());
        EXPECT_TRUE(Input::GetPointer());
      }
      if (frame == 1) {
        EXPECT_EQ(Vector2(45, 50), Input::pointerPosition());
        if (c.expectTouch) {
          EXPECT_EQ(TouchPhase::Moved, Input::GetTouch(0).phase);
        }
      }
      if (frame == 2 && c.expectTouch) {
        EXPECT_EQ(TouchPhase::Ended, Input::GetTouch(0).phase);
      }
    }
    // One press, one release, however many devices reported it.
    EXPECT_EQ(1, pointerDowns);
    EXPECT_EQ(1, pointerUps);
    EXPECT_FALSE(Input::GetPointer());
  }
}

TEST_F(InputTest, CtrlDragAddsAFingerMirroredAboutTheScreenCentre) {
  // The size fixes the centre at (250, 500). A pointer at (120, 320) is mirrored to (500 − 120,
  // 1000 − 320) = (380, 680), and its step of (20, 20) becomes (−20, −20).
  engine::Screen::SetSize(500, 1000);
  InputScript()
      .KeyDown(KeyCode::LeftControl)
      .Wait()
      .Press({100, 300})
      .Wait()
      .Move({120, 320})
      .Wait()
      .KeyUp(KeyCode::LeftControl)
      .Wait()
      .KeyDown(KeyCode::RightControl)
      .Wait()
      .Release({120, 320});
  std::vector<std::string> frames;
  for (int i = 0; i < 7; ++i) {
    Input::Sample();
    frames.push_back(Phases());
    if (i == 2) {
      ASSERT_EQ(2, Input::touchCount());
      EXPECT_EQ(Vector2(380, 680), Input::GetTouch(1).position);
      EXPECT_EQ(Vector2(-20, -20), Input::GetTouch(1).deltaPosition);
    }
  }
  // Ctrl let go ends the mirror; pressed again mid-drag it starts a new one.
  EXPECT_EQ((std::vector<std::string>{"", "0B 1B", "0M 1M", "0S 1E", "0S 1B", "0E 1E", ""}), frames);
}

TEST_F(InputTest, KeysWheelAndText) {
  InputScript()
      .KeyDown(KeyCode::G)
      .KeyDown(KeyCode::LeftControl)
      .Wheel(1)
      .Wheel(0.5f)
      .Type("ab")
      .Wait()
      .KeyUp(KeyCode::G);
  Input::Sample();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::G));
  EXPECT_TRUE(Input::GetKey(KeyCode::LeftControl));
  EXPECT_FALSE(Input::GetKey(KeyCode::W));
  EXPECT_FALSE(Input::GetKey(KeyCode::None));
  // A code outside the known keys reads as not pressed instead of failing.
  EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(999)));
  // Wheel steps within a frame add up: 1 + 0.5 = 1.5.
  EXPECT_EQ(Vector2(0, 1.5f), Input::mouseScrollDelta());
  EXPECT_EQ("ab", Input::inputString());
  EXPECT_TRUE(Input::anyKeyDown());
  // The next sample clears what belongs to a single frame, namely the down flags, wheel and text,
  // while Ctrl stays held because no release was queued for it.
  Input::Sample();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::G));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::G));
  EXPECT_TRUE(Input::GetKey(KeyCode::LeftControl));
  EXPECT_EQ(Vector2::zero(), Input::mouseScrollDelta());
  EXPECT_EQ("", Input::inputString());
  EXPECT_FALSE(Input::anyKeyDown());
  EXPECT_EQ("BackQuote", engine::KeyCodeName(KeyCode::BackQuote));
}

TEST_F(InputTest, PointerOverUiAsksTheInstalledQuery) {
  // With no query installed the answer is false.
  EXPECT_FALSE(Input::IsPointerOverUI({10, 10}));
  Input::SetPointerOverUiQuery([](Vector2 p) { return p.y > 900; });
  Input::QueueMouseMove({20, 950});
  Input::Sample();
  // Without an argument the query gets the current mouse position, here y = 950, which passes the
  // limit of 900. That is why the move must be sampled first.
  EXPECT_TRUE(Input::IsPointerOverUI());
  EXPECT_FALSE(Input::IsPointerOverUI({20, 100}));
  Input::SetPointerOverUiQuery(nullptr);
  EXPECT_FALSE(Input::IsPointerOverUI());
}

TEST_F(InputTest, EachRunSamplesItsOwnFirstFrame) {
  // Two runs of one frame each: the second run's frame 1 must not read as already sampled.
  for (KeyCode key : {KeyCode::E, KeyCode::Q}) {
    // The harness lives inside the loop body, so the first run has ended before the second begins.
    // Each pass uses a different key, so a press left over from the first could not satisfy the
    // second.
    testing_support::Harness h;
    h.player().SetBackend(std::make_shared<SamplingBackend>());
    h.Boot();
    InputScript().KeyDown(key);
    bool seen = false;
    h.player().update.Add([&] { seen = Input::GetKeyDown(key); });
    h.RunFrames(1);
    EXPECT_TRUE(seen) << engine::KeyCodeName(key);
  }
}
