/*
 * Turns chained calls into events scheduled on `Input` straight away. Mouse, wheel, touch, key and
 * text steps each build an event and hand it to Add, which works out the delay from the cursor and
 * the sample count remembered at construction. Steps do not advance the cursor by themselves, so
 * those added without a Wait between them share a frame.
 */
#include "engine/input/InputScript.h"

#include <algorithm>

namespace engine {

InputScript::InputScript(int startFrame) : base_(Input::SampleCount()), cursor_(std::max(0, startFrame)) {}

InputScript& InputScript::At(int frame) {
  cursor_ = std::max(0, frame);
  return *this;
}

InputScript& InputScript::Wait(int frames) {
  // A negative count moves the cursor back, stopping at frame 0.
  cursor_ = std::max(0, cursor_ + frames);
  return *this;
}

InputScript& InputScript::Add(InputEvent event) {
  // Frames count from the sample after the one this script was made at; steps already due go next.
  const long long ahead = base_ + cursor_ - Input::SampleCount();
  // Made at sample count 10 with the cursor at 3, a step added at count 12 is 1 ahead; at count 15
  // it would be -2, so it becomes 0.
  Input::Schedule(static_cast<int>(std::max<long long>(0, ahead)), std::move(event));
  return *this;
}

InputScript& InputScript::Press(Vector2 position, int button) {
  return Add(InputEvent::OfMouseButton(button, true, position));
}

InputScript& InputScript::Move(Vector2 position) {
  return Add(InputEvent::OfMouseMove(position));
}

InputScript& InputScript::Release(Vector2 position, int button) {
  return Add(InputEvent::OfMouseButton(button, false, position));
}

InputScript& InputScript::Click(Vector2 position, int button) {
  return Press(position, button).Wait().Release(position, button);
}

InputScript& InputScript::Drag(Vector2 from, Vector2 to, int frames) {
  // At least one step, so the division below has no zero divisor and a move reaches `to` before
  // the release.
  frames = std::max(1, frames);
  Press(from);
  for (int i = 1; i <= frames; ++i) {
    Wait();
    // From x 0 to 100 in 4 frames the moves land on 25, 50, 75 and 100.
    const Vector2 p = Vector2::LerpUnclamped(from, to, static_cast<float>(i) / frames);
    Move(p);
  }
  return Release(to);
}

InputScript& InputScript::Wheel(float deltaY) {
  return Add(InputEvent::OfMouseWheel({0, deltaY}));
}

InputScript& InputScript::TouchDown(int fingerId, Vector2 position) {
  return Add(InputEvent::OfTouch(fingerId, TouchPhase::Began, position));
}
InputScript& InputScript::TouchMove(int fingerId, Vector2 position) {
  return Add(InputEvent::OfTouch(fingerId, TouchPhase::Moved, position));
}
InputScript& InputScript::TouchUp(int fingerId, Vector2 position) {
  return Add(InputEvent::OfTouch(fingerId, TouchPhase::Ended, position));
}
InputScript& InputScript::TouchCancel(int fingerId, Vector2 position) {
  return Add(InputEvent::OfTouch(fingerId, TouchPhase::Canceled, position));
}

InputScript& InputScript::KeyDown(KeyCode key) {
  return Add(InputEvent::OfKey(key, true));
}
InputScript& InputScript::KeyUp(KeyCode key) {
  return Add(InputEvent::OfKey(key, false));
}
InputScript& InputScript::KeyPress(KeyCode key) {
  return KeyDown(key).Wait().KeyUp(key);
}

InputScript& InputScript::Type(std::string_view text) {
  return Add(InputEvent::OfText(text));
}

}  // namespace engine
