#pragma once

// What other features ask of the settings screen.
class ISettingsScreenController {
 public:
  virtual ~ISettingsScreenController() = default;
  virtual bool IsVisible() const = 0;
};
