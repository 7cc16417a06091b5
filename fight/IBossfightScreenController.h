#pragma once

// The district boss's offer screen.
class IBossfightScreenController {
 public:
  virtual ~IBossfightScreenController() = default;
  virtual void Hide() = 0;
  virtual bool IsVisible() const = 0;
};
