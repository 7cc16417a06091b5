#pragma once

// Told each time a screen of the UI kit closes, after its own close step, so that a feature above the kit
// can let go of a state that an open screen held. Optional: with none bound a close tells no one.
class IScreenCloseListener {
 public:
  virtual ~IScreenCloseListener() = default;
  virtual void OnScreenClosed() = 0;
};
