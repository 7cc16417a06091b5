#pragma once

// The full-screen overlay behind the loading spinner: visible with the spinner, or present but clear to
// swallow input.
class ILoadingSpinnerView {
 public:
  virtual ~ILoadingSpinnerView() = default;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetInputLocked(bool locked) = 0;
};
