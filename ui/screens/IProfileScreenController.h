#pragma once

// What other features ask of the profile screen.
class IProfileScreenController {
 public:
  virtual ~IProfileScreenController() = default;
  virtual bool IsVisible() const = 0;
};
