#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Player.h"
#include "engine/backend/FrameMonitor.h"
#include "engine/render/FrameChangeTracker.h"

namespace engine {

namespace console {
class ConsoleOverlay;
}

// A backend the frame loop presents through: the window (SdlBackend) or none (HeadlessBackend). Both
// compose frames the same way (SceneRenderer); screenshots are PNG files of a composed frame.
class Backend : public IPlatformBackend {
 public:
  virtual std::string Name() const = 0;
  // Composes the current scene and writes it; false (logged) when it could not.
  virtual bool SaveScreenshot(const std::string& path) = 0;
  // Writes a screenshot when the run ends (the quit sequence begins, before objects go).
  void ScreenshotAtQuit(Player& player, std::string path);
  // The debug console's overlay, drawn over each frame and taking the keyboard while open; null removes
  // it. Only a window shows one; other backends keep none.
  virtual void SetConsoleOverlay(std::shared_ptr<console::ConsoleOverlay> /*overlay*/) {}
  // One line on how the run's frames went (the window's frame times), for the log at the end of a run;
  // empty when the backend keeps no such figures.
  virtual std::string RunSummary() const { return {}; }

  FrameMonitor& monitor() { return monitor_; }
  // Frames composed and frames drawn: a frame identical to the one on screen is not drawn again.
  int FramesComposed() const { return composed_; }
  int FramesDrawn() const { return drawn_; }

  // Whether a changed frame that only changes `areas` of a width x height window may stay undrawn this time:
  // a small change (a pulse, a spinning icon, a ticking number, together at most 1/16 of the window) is drawn
  // at most kSmallChangesPerSecond times a second, so the looping motion of a still screen costs half as much
  // at 60 frames a second; a larger change is drawn at once. `secondsSinceDrawn`: since the last frame drawn.
  // The frame that waits is not kept as shown, so the next one draws what both changed.
  static constexpr double kSmallChangesPerSecond = 30;
  static bool SmallChangeMayWait(const std::vector<Rect>& areas, int width, int height, double secondsSinceDrawn) {
    return !areas.empty() && SmallChange(areas, width, height) && WithinSmallChangeInterval(secondsSinceDrawn);
  }
  // Whether `areas` are a small change of a width x height window, or none.
  static bool SmallChange(const std::vector<Rect>& areas, int width, int height) {
    double pixels = 0;
    for (const Rect& a : areas) pixels += static_cast<double>(a.width) * a.height;
    return pixels * 16 <= static_cast<double>(width) * height;
  }
  // Whether `seconds` are within the interval small changes are drawn at most once in: a few milliseconds short of
  // it, so that frames paced at twice the rate draw every other one.
  static bool WithinSmallChangeInterval(double seconds) { return seconds < 1.0 / kSmallChangesPerSecond - 0.004; }

 protected:
  // Ctrl+G cycles the monitor; call after input was sampled.
  void HandleMonitorKeys();

  // The current scene's frame as a window shows it: composed, with the monitor over it, and without what a
  // later opaque fill of the whole frame hides. Records the monitor's draw counts.
  DrawList ComposeFrame(int width, int height);

  // Whether `list` must be drawn and presented: it differs from the frame on screen. Counts the frame.
  bool RedrawNeeded(const DrawList& list);
  // Where `list` may differ from the frame on screen (see FrameChangeTracker::ChangedArea): a backend that
  // keeps the frame's pixels draws only there.
  std::optional<Rect> ChangedArea(const DrawList& list, const FrameChangeTracker::TextBounds& textBounds) const {
    return shown_.ChangedArea(list, textBounds);
  }
  // The same as a few rectangles apart (see FrameChangeTracker::ChangedAreas), into `areas`.
  void ChangedAreas(const DrawList& list, const FrameChangeTracker::TextBounds& textBounds,
                    std::vector<Rect>& areas) const {
    shown_.ChangedAreas(list, textBounds, areas);
  }
  // After drawing `list`: it is now on screen. `overdrawn`: more than the list was drawn over it (an
  // overlay outside the list), so the next frame is drawn whatever it holds. `drawn`: false when nothing
  // had to be drawn for it (what changed is nowhere on screen), so the frame is not counted as drawn.
  void KeepShown(DrawList list, bool overdrawn = false, bool drawn = true);
  // The window lost its contents (exposed, resized): the next frame is drawn.
  void ForgetShown() { shown_.Invalidate(); }

  FrameMonitor monitor_;

 private:
  FrameChangeTracker shown_;
  int composed_ = 0;
  int drawn_ = 0;
};

}  // namespace engine
