#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The boot's loading screen as the load-screen controller drives it.
class ILoadingScreenView {
 public:
  virtual ~ILoadingScreenView() = default;
  // Progress clamped to 0..1 on the bar, the slider and the percent text; the status line only when given.
  virtual void ShowLoadingProgress(float progress, std::optional<std::string> statusLine) = 0;
  virtual void SetDownloadProgress(std::int64_t downloadedBytes, std::int64_t totalBytes, std::int64_t speed,
                                   const std::string& sourceLabel) = 0;
  virtual void ClearDownloadProgress() = 0;
  virtual void SetWisdomText(const std::string& text) = 0;
  // Hides the screen and makes the board HUD fully opaque.
  virtual void Hide() = 0;
  // The screen object's active flag.
  virtual bool IsActive() const = 0;
  virtual void SetActive(bool active) = 0;
};
