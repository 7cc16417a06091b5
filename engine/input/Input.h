#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// One raw device event as a backend or a test delivers it.
struct InputEvent {
  enum class Kind { MouseMove, MouseButton, MouseWheel, Touch, Key, Text };
  Kind kind = Kind::MouseMove;
  // Screen pixels, origin bottom-left (mouse and touch).
  Vector2 position;
  int button = 0;
  // Button or key pressed (true) or released.
  bool down = false;
  Vector2 wheel;
  int fingerId = 0;
  // Began, Moved, Ended or Canceled.
  TouchPhase phase = TouchPhase::Began;
  KeyCode key = KeyCode::None;
  std::string text;

  static InputEvent OfMouseMove(Vector2 position);
  static InputEvent OfMouseButton(int button, bool down, Vector2 position);
  static InputEvent OfMouseWheel(Vector2 delta);
  static InputEvent OfTouch(int fingerId, TouchPhase phase, Vector2 position);
  static InputEvent OfKey(KeyCode key, bool down);
  static InputEvent OfText(std::string_view utf8);
};

// Pointer, touch and keyboard state of the current frame.
//
// Devices queue raw events from any thread; `Sample()` takes them into the frame's state once per frame,
// before Update, so every read during the frame (Update, LateUpdate, tasks) sees the same values. A press
// and its release that arrive within one frame are split: the release is delivered the frame after, so a
// "down this frame" is never lost. So is a whole drag in one frame (a fast swipe, a scripted one): the press
// frame reads the press position, the next frame the moves with the button held, the one after the release.
//
// With touch simulation on (the default, the desktop's "mouse as touch"), mouse button 0 also drives
// finger 0, in the same frames; holding Ctrl during the press or drag adds finger 1, mirrored about the
// screen centre, for pinch gestures. The wheel stays mouse-only.
//
// State reads are main-thread only.
class Input {
 public:
  // --- Device side: thread-safe; delivered at the next sample in arrival order.
  static void QueueMouseMove(Vector2 position);
  static void QueueMouseButton(int button, bool down, Vector2 position);
  // y > 0 scrolls up (away from the user).
  static void QueueMouseWheel(Vector2 delta);
  // Began, Moved, Ended or Canceled of one finger; Stationary is implied by no event.
  static void QueueTouch(int fingerId, TouchPhase phase, Vector2 position);
  static void QueueKey(KeyCode key, bool down);
  // Typed text (UTF-8) for text fields and the console.
  static void QueueText(std::string_view utf8);
  static void Queue(InputEvent event);
  // Delivered at the sample `samplesAhead` samples after the next one (0 = the next sample): scripted
  // input by frame.
  static void Schedule(int samplesAhead, InputEvent event);

  // Takes the queued events into this frame's state. Run at the platform-events stage of each frame (the
  // backends call it at the end of their event polling); a second call within the same frame does nothing.
  // Outside a frame (tests) every call samples.
  static void Sample();
  // Samples taken so far.
  static long long SampleCount();
  // Raised at the end of every sample.
  static Event<> Sampled;

  // --- Configuration.
  static bool simulateTouchFromMouse();
  static void SetSimulateTouchFromMouse(bool on);
  static bool touchSupported();
  static void SetTouchSupported(bool supported);
  static bool mousePresent() { return true; }

  // --- The frame's state.
  // Pixels, z = 0.
  static Vector3 mousePosition();
  // Buttons 0 (left), 1 (right), 2 (middle); other numbers read false.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  // Wheel movement this frame.
  static Vector2 mouseScrollDelta();

  // Fingers in the order they went down. A lifted finger is listed once, with Ended or Canceled.
  static int touchCount();
  // Throws ArgumentOutOfRange outside [0, touchCount).
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();

  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  static bool anyKeyDown();
  // Text typed this frame.
  static const std::string& inputString();

  // The primary pointer: mouse button 0 or the first finger. A press that shows up on both (touch
  // simulation) counts once.
  static bool GetPointerDown();
  static bool GetPointer();
  static bool GetPointerUp();
  // The first finger's position while a finger is listed, else the mouse position.
  static Vector2 pointerPosition();

  // Whether UI would take a press at the position: false while no UI event system has installed its
  // query (see SetPointerOverUiQuery).
  static bool IsPointerOverUI(Vector2 screenPosition);
  static bool IsPointerOverUI() { return IsPointerOverUI(pointerPosition()); }
  // The UI event system installs a "does a UI raycast at this point hit anything" query; empty removes it.
  static void SetPointerOverUiQuery(std::function<bool(Vector2)> query);

  // Forgets every state, queued and scheduled event, and restores the default configuration (tests).
  static void Reset();
};

}  // namespace engine
