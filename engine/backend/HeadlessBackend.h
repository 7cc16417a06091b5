#pragma once

#include <string>

#include "engine/backend/Backend.h"

namespace engine {

// No window: frames run as fast as the loop asks, input comes from the scripted queue, nothing is drawn
// unless a screenshot is asked for (then the frame is composed on the CPU). Deterministic.
class HeadlessBackend final : public Backend {
 public:
  HeadlessBackend();

  void PollEvents() override;
  void Present() override;
  bool IsHeadless() const override { return true; }
  std::string Name() const override { return "headless"; }
  bool SaveScreenshot(const std::string& path) override;

  // The scene tree as text, one scene after another (the persistent one last): per object its name,
  // "(inactive)" when it is not active in the hierarchy, its components and its world position, indented
  // by depth. Objects hidden from the hierarchy are left out with their subtree.
  static std::string DumpScenes();

  int FramesPresented() const { return presented_; }

  // From now on in this process, SIGTERM and SIGINT (Ctrl+C) end a headless run the way closing the window
  // does: the next frame's platform events queue a quit, so the game saves and the run exits with its own
  // status. The handler only notes the signal; a second one while the quit runs ends the process at once,
  // as the signal would without a handler. A window leaves these signals to its own toolkit.
  static void QuitOnTerminationSignals();

 private:
  int presented_ = 0;
};

}  // namespace engine
