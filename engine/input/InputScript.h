#pragma once

#include <string_view>

#include "engine/input/Input.h"

namespace engine {

// Scripted input by frame for headless runs: steps are scheduled on `Input` at once, at frame numbers
// counted from the next sample (frame 0). Each step lands at the cursor; `Wait` moves it on.
//
//   InputScript(/*startFrame=*/2).Press({100, 200}).Wait(3).Move({150, 200}).Wait().Release({150, 200});
class InputScript {
 public:
  explicit InputScript(int startFrame = 0);

  InputScript& At(int frame);
  InputScript& Wait(int frames = 1);
  int cursor() const { return cursor_; }

  // Mouse (and finger 0 while touch simulation is on).
  InputScript& Press(Vector2 position, int button = 0);
  InputScript& Move(Vector2 position);
  InputScript& Release(Vector2 position, int button = 0);
  // Press, then release one frame later; the cursor ends on the release frame.
  InputScript& Click(Vector2 position, int button = 0);
  // Press at `from`, one move per frame in `frames` equal steps, release at `to` on the last of them.
  InputScript& Drag(Vector2 from, Vector2 to, int frames);
  InputScript& Wheel(float deltaY);

  InputScript& TouchDown(int fingerId, Vector2 position);
  InputScript& TouchMove(int fingerId, Vector2 position);
  InputScript& TouchUp(int fingerId, Vector2 position);
  InputScript& TouchCancel(int fingerId, Vector2 position);

  InputScript& KeyDown(KeyCode key);
  InputScript& KeyUp(KeyCode key);
  // Down, then up one frame later; the cursor ends on the up frame.
  InputScript& KeyPress(KeyCode key);
  InputScript& Type(std::string_view text);

 private:
  InputScript& Add(InputEvent event);

  long long base_;
  int cursor_;
};

}  // namespace engine
