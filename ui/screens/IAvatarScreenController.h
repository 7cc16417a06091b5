#pragma once

// What other features ask of the avatar screen.
class IAvatarScreenController {
 public:
  virtual ~IAvatarScreenController() = default;
  virtual bool IsVisible() const = 0;
};
