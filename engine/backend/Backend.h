#pragma once

#include <string>

#include "engine/Player.h"
#include "engine/backend/FrameMonitor.h"

namespace engine {

// A backend the frame loop presents through: the window (SdlBackend) or none (HeadlessBackend). Both
// compose frames the same way (SceneRenderer); screenshots are PNG files of a composed frame.
class Backend : public IPlatformBackend {
 public:
  virtual std::string Name() const = 0;
  // Composes the current scene and writes it; false (logged) when it could not.
  virtual bool SaveScreenshot(const std::string& path) = 0;
  // Writes a screenshot when the run ends (the quit sequence begins, before objects go).
  void ScreenshotAtQuit(Player& player, std::string path);

  FrameMonitor& monitor() { return monitor_; }

 protected:
  // Ctrl+G cycles the monitor; call after input was sampled.
  void HandleMonitorKeys();

  FrameMonitor monitor_;
};

}  // namespace engine
