#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Player.h"
#include "engine/TimeSource.h"

namespace engine::di {
class Container;
class Installer;
}  // namespace engine::di

namespace testing_support {

// Runs a Player headless on a virtual clock: each frame advances the clock by the step, so time-outs of
// minutes run in a blink and every run lands on the same frames.
//
// One run is live at a time, as one process runs the game: a harness made while another's run is live ends
// that run first (its player and scenes go, then the clocks and the input go back to the device's), so the new
// run keeps its own clock whichever of the two is destroyed first. An ended harness's run cannot go on.
class Harness {
 public:
  explicit Harness(double stepSeconds = 1.0 / 60.0);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // Throws std::logic_error once the run has ended.
  engine::Player& player();
  engine::VirtualTimeSource& clock() { return *source_; }

  void Boot();
  // Boots as the executable does: `scene` opens first, and loading it builds the app-wide container from
  // `appInstallers` (disposed at quit after the scenes' containers).
  void BootScene(const std::string& scene, std::vector<std::shared_ptr<engine::di::Installer>> appInstallers);
  // Null until built.
  engine::di::Container* AppContainer() const;
  void RunFrames(int n);
  // Runs frames until at least `seconds` of frame time passed.
  void RunFor(double seconds);
  // Runs frames until `pred` holds; fails the test with the frame reached when it did not within `maxFrames`.
  bool RunUntil(const std::function<bool()>& pred, int maxFrames = 10'000);
  // For work on other threads that runs in real time (network, workers): runs frames until `pred` holds or
  // `capSeconds` of wall-clock time passed; answers whether it held.
  bool PumpRealTime(const std::function<bool()>& pred, double capSeconds);
  void SetStep(double seconds);
  double Step() const { return step_.TotalSeconds(); }
  void SetFocus(bool focused);
  // The app goes to the background for `seconds`: focus and pause are delivered, the clocks move (the
  // monotonic one only when the process was not suspended), then it comes back and a frame runs.
  void Background(double seconds, bool suspended = true);
  // Real time passes inside the current frame (a slow step): moves monotonic and wall clocks.
  void AdvanceRealTime(double seconds);
  // The device's clock is changed: only the wall clock moves.
  void JumpWallClock(double seconds);
  void SetQuitMode(engine::Player::QuitMode mode) { player().SetQuitMode(mode); }

  // Whether this harness's run is the live one (false once it ended or a later harness started).
  bool IsLive() const;
  // Ends the live run, if any, as its process would exit; a boot that resets the game's statics first calls
  // it, so the old game is torn down before them.
  static void EndLiveRun();

 private:
  void End();

  std::shared_ptr<engine::VirtualTimeSource> source_;
  std::unique_ptr<engine::Player> player_;
  engine::TimeSpan step_;
};

}  // namespace testing_support
