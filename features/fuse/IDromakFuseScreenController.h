#pragma once

// The fuse screen: opened from the gang screen's fuse button.
class IDromakFuseScreenController {
 public:
  virtual ~IDromakFuseScreenController() = default;
  // Opens the fuse screen once its content is ready; returns at once.
  virtual void ShowFuseView() = 0;
  virtual void HideFuseView() = 0;
};
