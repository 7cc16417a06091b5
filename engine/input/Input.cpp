/*
 * Turns raw device events into mouse, touch and keyboard state that holds still for a whole frame.
 * Events from any thread collect in a mutex-guarded queue; Sample takes them over, clears the
 * flags of the frame before, and feeds them in order to Apply, which updates the main-thread
 * state. Apply may refuse an event that would hide an earlier one, and that event and those behind
 * it go back to the front of the queue. Finger tracks carry over between samples and are turned
 * into the public touch list at the end of each one. The getters read that state without a lock,
 * so they belong on the thread that samples.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <iterator>
#include <map>
#include <mutex>

#include "engine/Exception.h"
#include "engine/Player.h"
#include "engine/Time.h"
#include "engine/TimeSource.h"
#include "engine/camera/Screen.h"

namespace engine {

Event<> Input::Sampled;

namespace {

// Sizes the held, down and up arrays; anyKey and anyKeyDown spell out the indexes 0 to 2 and must
// change along with it.
constexpr int kButtons = 3;
constexpr int kKeys = static_cast<int>(KeyCode::Count);
// Fingers the mouse drives while touch simulation is on.
constexpr int kMouseFinger = 0;
// FindTrack matches by id alone, so device touches with id 0 or 1 land on the same tracks as these
// simulated fingers.
constexpr int kMirrorFinger = 1;

// One finger, from its begin until the sample after its end. Touch entries are rebuilt from these,
// so what must outlast a frame lives here.
struct Track {
  int id = 0;
  Vector2 position;
  Vector2 start;
  // Copied from position before a sample's events are applied. A finger going 100, 130, 150 within
  // one sample therefore reports a single delta of 50.
  Vector2 atLastSample;
  bool began = false;
  bool ended = false;
  bool canceled = false;
};

// Device events waiting for a sample; written from any thread.
struct Queue {
  // Guards the other members, including the sample counter that Schedule reads.
  std::mutex mutex;
  std::vector<InputEvent> pending;
  // Due sample number → events in scheduling order.
  std::multimap<long long, InputEvent> scheduled;
  long long samples = 0;
};

// The sampled state; main thread only.
struct InputState {
  Vector2 mouse;
  // held lasts from press to release; down and up are cleared at the start of each sample.
  std::array<bool, kButtons> held{}, down{}, up{};
  // The mouse moved this sample with a button held.
  bool movedHeld = false;
  Vector2 wheel;
  std::bitset<kKeys> keyHeld, keyDown, keyUp;
  std::string text;
  std::vector<Track> tracks;
  std::vector<Touch> touches;
  // True while the simulation has the mirrored finger down, so that moves and releases know to
  // drive it too.
  bool mirrorActive = false;
  bool simulate = true;
  bool touchSupported = true;
  // Together with lastSource this marks the frame already sampled; -1 stands for none yet.
  int lastFrame = -1;
  // Compared as an address and not read through.
  const void* lastSource = nullptr;
  // The events of the running sample; swapped with the queue's, so neither is built anew each frame.
  std::vector<InputEvent> sampling;
  std::function<bool(Vector2)> overUi;
};

// Built on first use, which the language makes thread-safe, so a device thread may queue before
// anything else has touched the queue.
Queue& TheQueue() {
  static Queue q;
  return q;
}

InputState& Inputs() {
  static InputState s;
  return s;
}

// Gives -1 for values at or below zero and from Count up. Callers must test for it before indexing
// the bitsets.
int KeyIndex(KeyCode key) {
  const int i = static_cast<int>(key);
  return i > 0 && i < kKeys ? i : -1;
}

bool CtrlHeld(const InputState& s) {
  return s.keyHeld[static_cast<int>(KeyCode::LeftControl)] ||
         s.keyHeld[static_cast<int>(KeyCode::RightControl)];
}

// Reflects a point through the screen centre: on a 1920 by 1080 screen, (100, 200) becomes (1820,
// 880).
Vector2 Mirror(Vector2 p) {
  return {static_cast<float>(Screen::width()) - p.x, static_cast<float>(Screen::height()) - p.y};
}

// Ended tracks are skipped, so an id that goes down again in the sample of its lift gets a new
// track. The pointer is good until the track list next grows or shrinks.
Track* FindTrack(InputState& s, int id) {
  for (auto& t : s.tracks)
    if (t.id == id && !t.ended) return &t;
  return nullptr;
}

// A finger ending in the same sample it began would lose its Began frame.
bool EndsTooSoon(InputState& s, int id) {
  // An unknown finger answers false, so its end is taken and then ignored by EndTouch rather than
  // blocking the queue.
  const Track* t = FindTrack(s, id);
  return t && t->began;
}

void BeginTouch(InputState& s, int id, Vector2 p) {
  if (Track* t = FindTrack(s, id)) {
    // A second begin for a live finger is a move.
    t->position = p;
    return;
  }
  // Start, current and last-sample positions all begin at the same point.
  s.tracks.push_back({id, p, p, p, true, false, false});
}

void MoveTouch(InputState& s, int id, Vector2 p) {
  if (Track* t = FindTrack(s, id)) t->position = p;
}

// Marks the track without removing it, so that the touch list can report the lift once; the next
// sample erases it.
void EndTouch(InputState& s, int id, Vector2 p, bool canceled) {
  if (Track* t = FindTrack(s, id)) {
    t->position = p;
    t->ended = true;
    t->canceled = canceled;
  }
}

// Applies one event; answers false when it must wait for the next sample (and nothing was applied).
bool Apply(InputState& s, const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::MouseMove:
      // A press's frame reads the pointer where it went down: the moves after it wait for the next sample.
      if (std::find(s.down.begin(), s.down.end(), true) != s.down.end()) return false;
      s.mouse = e.position;
      // Makes a release later in the same batch wait, see the button case.
      if (std::find(s.held.begin(), s.held.end(), true) != s.held.end()) s.movedHeld = true;
      if (s.simulate && s.held[0]) {
        MoveTouch(s, kMouseFinger, e.position);
        if (s.mirrorActive) MoveTouch(s, kMirrorFinger, Mirror(e.position));
      }
      return true;
    case InputEvent::Kind::MouseButton: {
      // Answering true drops the event. False would keep it at the head of the queue, with
      // everything behind it waiting.
      if (e.button < 0 || e.button >= kButtons) return true;
      const int b = e.button;
      if (e.down) {
        s.mouse = e.position;
        // A repeated press moves the pointer but does not raise down again.
        if (s.held[b]) return true;
        s.held[b] = true;
        s.down[b] = true;
        if (s.simulate && b == 0) {
          BeginTouch(s, kMouseFinger, e.position);
          if (CtrlHeld(s)) {
            BeginTouch(s, kMirrorFinger, Mirror(e.position));
            s.mirrorActive = true;
          }
        }
      } else {
        // A release without a press is dropped, position included.
        if (!s.held[b]) return true;
        // A release waits for the next sample after its press and after the moves of its drag, so a drag
        // that arrives whole within one frame still shows a frame held at its end before it lets go.
        if (s.down[b] || s.movedHeld) return false;
        s.mouse = e.position;
        s.held[b] = false;
        s.up[b] = true;
        if (s.simulate && b == 0) {
          EndTouch(s, kMouseFinger, e.position, false);
          if (s.mirrorActive) EndTouch(s, kMirrorFinger, Mirror(e.position), false);
          s.mirrorActive = false;
        }
      }
      return true;
    }
    case InputEvent::Kind::MouseWheel:
      // Several wheel events in one sample add up.
      s.wheel += e.wheel;
      return true;
    case InputEvent::Kind::Touch:
      switch (e.phase) {
        case TouchPhase::Began:
          BeginTouch(s, e.fingerId, e.position);
          break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
          MoveTouch(s, e.fingerId, e.position);
          break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
          // Here a begin in this sample holds the end back, but moves do not: an end after moves
          // is taken at once and its delta covers them.
          if (EndsTooSoon(s, e.fingerId)) return false;
          EndTouch(s, e.fingerId, e.position, e.phase == TouchPhase::Canceled);
          break;
      }
      return true;
    case InputEvent::Kind::Key: {
      const int k = KeyIndex(e.key);
      if (k < 0) return true;
      const bool isCtrl = e.key == KeyCode::LeftControl || e.key == KeyCode::RightControl;
      if (e.down) {
        // Key-down repeats while the key is held stop here, so GetKeyDown is true for the first
        // press alone.
        if (s.keyHeld[k]) return true;
        s.keyHeld[k] = true;
        s.keyDown[k] = true;
        // Ctrl pressed during a drag adds the mirrored finger.
        if (isCtrl && s.simulate && s.held[0] && !s.mirrorActive) {
          BeginTouch(s, kMirrorFinger, Mirror(s.mouse));
          s.mirrorActive = true;
        }
      } else {
        if (!s.keyHeld[k]) return true;
        // A tap arriving in one batch reads as down in this sample and up in the next.
        if (s.keyDown[k]) return false;
        s.keyHeld[k] = false;
        s.keyUp[k] = true;
        // The bit of this key is already cleared, so CtrlHeld tells whether the other Ctrl is
        // still down; the mirrored finger lifts with the last of the two.
        if (isCtrl && s.mirrorActive && !CtrlHeld(s)) {
          // Reached when Ctrl was held earlier and the mouse press of this very sample began the
          // mirrored finger. A refused event must leave no trace, so the two key bits are put back
          // before answering false.
          if (EndsTooSoon(s, kMirrorFinger)) {
            s.keyHeld[k] = true;
            s.keyUp[k] = false;
            return false;
          }
          EndTouch(s, kMirrorFinger, Mirror(s.mouse), false);
          s.mirrorActive = false;
        }
      }
      return true;
    }
    case InputEvent::Kind::Text:
      s.text += e.text;
      return true;
  }
  return true;
}

bool ValidButton(int button) {
  return button >= 0 && button < kButtons;
}

}  // namespace

InputEvent InputEvent::OfMouseMove(Vector2 position) {
  InputEvent e;
  e.kind = Kind::MouseMove;
  e.position = position;
  return e;
}

InputEvent InputEvent::OfMouseButton(int button, bool down, Vector2 position) {
  InputEvent e;
  e.kind = Kind::MouseButton;
  e.button = button;
  e.down = down;
  e.position = position;
  return e;
}

InputEvent InputEvent::OfMouseWheel(Vector2 delta) {
  InputEvent e;
  e.kind = Kind::MouseWheel;
  e.wheel = delta;
  return e;
}

InputEvent InputEvent::OfTouch(int fingerId, TouchPhase phase, Vector2 position) {
  InputEvent e;
  e.kind = Kind::Touch;
  e.fingerId = fingerId;
  e.phase = phase;
  e.position = position;
  return e;
}

InputEvent InputEvent::OfKey(KeyCode key, bool down) {
  InputEvent e;
  e.kind = Kind::Key;
  e.key = key;
  e.down = down;
  return e;
}

// Copies the text, so the caller's buffer need not outlive the call.
InputEvent InputEvent::OfText(std::string_view utf8) {
  InputEvent e;
  e.kind = Kind::Text;
  e.text = std::string(utf8);
  return e;
}

void Input::QueueMouseMove(Vector2 position) {
  Queue(InputEvent::OfMouseMove(position));
}

void Input::QueueMouseButton(int button, bool down, Vector2 position) {
  Queue(InputEvent::OfMouseButton(button, down, position));
}

void Input::QueueMouseWheel(Vector2 delta) {
  Queue(InputEvent::OfMouseWheel(delta));
}

void Input::QueueTouch(int fingerId, TouchPhase phase, Vector2 position) {
  Queue(InputEvent::OfTouch(fingerId, phase, position));
}

void Input::QueueKey(KeyCode key, bool down) {
  Queue(InputEvent::OfKey(key, down));
}

void Input::QueueText(std::string_view utf8) {
  Queue(InputEvent::OfText(utf8));
}

void Input::Queue(InputEvent event) {
  auto& q = TheQueue();
  std::lock_guard lock(q.mutex);
  q.pending.push_back(std::move(event));
}

void Input::Schedule(int samplesAhead, InputEvent event) {
  auto& q = TheQueue();
  std::lock_guard lock(q.mutex);
  // With 10 samples taken, 0 ahead gives key 11, which the next Sample reaches by counting up
  // first. Negative values count as 0.
  q.scheduled.emplace(q.samples + 1 + std::max(0, samplesAhead), std::move(event));
}

long long Input::SampleCount() {
  auto& q = TheQueue();
  std::lock_guard lock(q.mutex);
  return q.samples;
}

void Input::Sample() {
  InputState& s = Inputs();
  // Outside a frame there is no frame number to compare, so the repeat check is skipped.
  if (Player::CurrentStage() != FrameStage::None) {
    // The clock source tells runs apart: each test harness installs its own, and installed sources are
    // never freed, so a new run's frame 1 is never taken for the last run's.
    const void* source = &TimeSource::Get();
    if (s.lastFrame == Time::frameCount() && s.lastSource == source) return;
    s.lastFrame = Time::frameCount();
    s.lastSource = source;
  }

  // Two lists that trade places at each sample, so that once they have room queuing allocates nothing.
  std::vector<InputEvent>& events = s.sampling;
  events.clear();
  {
    auto& q = TheQueue();
    std::lock_guard lock(q.mutex);
    // Must come before the lookup of due events, whose keys are counted from the number of the
    // coming sample.
    ++q.samples;
    // Swapping under the lock keeps it short: devices can go on queuing while the events are
    // applied.
    events.swap(q.pending);
    // Scheduled events for this sample follow what the devices sent before it.
    auto due = q.scheduled.upper_bound(q.samples);
    for (auto it = q.scheduled.begin(); it != due; ++it) events.push_back(std::move(it->second));
    q.scheduled.erase(q.scheduled.begin(), due);
  }

  // Fingers reported lifted last frame are gone now.
  std::erase_if(s.tracks, [](const Track& t) { return t.ended; });
  for (auto& t : s.tracks) {
    // Has to run before any event is applied, or the movement of this sample would be lost from
    // the delta.
    t.atLastSample = t.position;
    t.began = false;
  }
  // Apply refuses events on the strength of these flags, so clearing them is what lets a held-back
  // event through now. Press, move and release in one batch take three samples: the press sets
  // down and stops the move; then the move sets movedHeld and stops the release; then the release
  // goes through.
  s.down.fill(false);
  s.up.fill(false);
  s.movedHeld = false;
  s.keyDown.reset();
  s.keyUp.reset();
  s.wheel = Vector2::zero();
  s.text.clear();

  std::size_t applied = 0;
  while (applied < events.size() && Apply(s, events[applied])) ++applied;
  if (applied < events.size()) {
    // The rest waits for the next sample, ahead of anything queued since.
    auto& q = TheQueue();
    // The lock was let go while applying, so newer events may be pending by now; inserting at the
    // front keeps arrival order.
    std::lock_guard lock(q.mutex);
    q.pending.insert(q.pending.begin(), std::make_move_iterator(events.begin() + static_cast<std::ptrdiff_t>(applied)),
                     std::make_move_iterator(events.end()));
  }
  events.clear();

  // Rebuilt in track order, which is the order the fingers went down.
  s.touches.clear();
  for (const auto& t : s.tracks) {
    Touch touch;
    touch.fingerId = t.id;
    touch.position = t.position;
    touch.rawPosition = t.start;
    // A finger that began in this sample reports no delta even if it has moved since; rawPosition
    // still holds where it went down.
    touch.deltaPosition = t.began ? Vector2::zero() : t.position - t.atLastSample;
    // Tested before began, so a finger carrying both flags is reported as lifted.
    if (t.ended) {
      touch.phase = t.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    } else if (t.began) {
      touch.phase = TouchPhase::Began;
    } else {
      const Vector2 d = t.position - t.atLastSample;
      // Compares net movement: a finger that moves away and back within one sample is Stationary.
      touch.phase = (d.x != 0 || d.y != 0) ? TouchPhase::Moved : TouchPhase::Stationary;
    }
    s.touches.push_back(touch);
  }

  // Raised last and with the queue unlocked, so handlers see the finished state and may queue
  // events, which wait for the next sample.
  Sampled.Raise();
}

bool Input::simulateTouchFromMouse() {
  return Inputs().simulate;
}
void Input::SetSimulateTouchFromMouse(bool on) {
  Inputs().simulate = on;
}
// A stored setting for callers to read; touch events are applied whatever it says.
bool Input::touchSupported() {
  return Inputs().touchSupported;
}
void Input::SetTouchSupported(bool supported) {
  Inputs().touchSupported = supported;
}

Vector3 Input::mousePosition() {
  return Vector3(Inputs().mouse.x, Inputs().mouse.y, 0);
}
bool Input::GetMouseButtonDown(int button) {
  // The range check must come first, since the arrays are indexed unchecked.
  return ValidButton(button) && Inputs().down[button];
}
bool Input::GetMouseButton(int button) {
  return ValidButton(button) && Inputs().held[button];
}
bool Input::GetMouseButtonUp(int button) {
  return ValidButton(button) && Inputs().up[button];
}
Vector2 Input::mouseScrollDelta() {
  return Inputs().wheel;
}

int Input::touchCount() {
  return static_cast<int>(Inputs().touches.size());
}

Touch Input::GetTouch(int index) {
  const auto& t = Inputs().touches;
  if (index < 0 || index >= static_cast<int>(t.size())) throw ArgumentOutOfRange("Index out of bounds.");
  return t[index];
}

// The list is refilled in place by the next sample, so copy what must last longer.
const std::vector<Touch>& Input::touches() {
  return Inputs().touches;
}

bool Input::GetKeyDown(KeyCode key) {
  const int k = KeyIndex(key);
  return k >= 0 && Inputs().keyDown[k];
}

bool Input::GetKey(KeyCode key) {
  const int k = KeyIndex(key);
  return k >= 0 && Inputs().keyHeld[k];
}

bool Input::GetKeyUp(KeyCode key) {
  const int k = KeyIndex(key);
  return k >= 0 && Inputs().keyUp[k];
}

// Counts mouse buttons as keys; touches count when simulation comes from a held button, not by
// themselves.
bool Input::anyKey() {
  const InputState& s = Inputs();
  return s.keyHeld.any() || s.held[0] || s.held[1] || s.held[2];
}

bool Input::anyKeyDown() {
  const InputState& s = Inputs();
  return s.keyDown.any() || s.down[0] || s.down[1] || s.down[2];
}

const std::string& Input::inputString() {
  return Inputs().text;
}

bool Input::GetPointerDown() {
  const InputState& s = Inputs();
  // Looks at the front finger alone. When the first of two fingers lifts, the second moves to the
  // front in the next sample without a Began, so no new press is reported.
  return s.down[0] || (!s.touches.empty() && s.touches.front().phase == TouchPhase::Began);
}

bool Input::GetPointer() {
  const InputState& s = Inputs();
  if (s.held[0]) return true;
  if (s.touches.empty()) return false;
  const TouchPhase p = s.touches.front().phase;
  return p != TouchPhase::Ended && p != TouchPhase::Canceled;
}

bool Input::GetPointerUp() {
  const InputState& s = Inputs();
  if (s.up[0]) return true;
  if (s.touches.empty()) return false;
  const TouchPhase p = s.touches.front().phase;
  return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}

Vector2 Input::pointerPosition() {
  const InputState& s = Inputs();
  // A lifted finger is still listed in its last frame, so the release is read where it happened.
  return s.touches.empty() ? s.mouse : s.touches.front().position;
}

bool Input::IsPointerOverUI(Vector2 screenPosition) {
  const auto& query = Inputs().overUi;
  // An empty function tests false, which gives the answer for no installed query.
  return query && query(screenPosition);
}

void Input::SetPointerOverUiQuery(std::function<bool(Vector2)> query) {
  Inputs().overUi = std::move(query);
}

void Input::Reset() {
  {
    auto& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.pending.clear();
    q.scheduled.clear();
    // Numbering starts over, so the next event scheduled with 0 ahead is due at sample 1.
    q.samples = 0;
  }
  // Also drops the installed UI query and the frame mark, so Sample can run again within the same
  // frame. Subscribers of Sampled are left as they are.
  Inputs() = InputState{};
}

}  // namespace engine
