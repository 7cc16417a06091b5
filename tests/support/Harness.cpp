#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneWorld.h"

namespace testing_support {

namespace {

// Exact to the tick: frame steps like 1/60 s must not be rounded to whole milliseconds.
engine::TimeSpan Seconds(double seconds) {
  return engine::TimeSpan::FromTicks(std::llround(seconds * engine::TicksPerSecond));
}

// The harness whose run is live: its clock is the installed one and its player the current one.
Harness* g_live = nullptr;

}  // namespace

Harness::Harness(double stepSeconds)
    : source_(std::make_shared<engine::VirtualTimeSource>()), step_(Seconds(stepSeconds)) {
  EndLiveRun();
  engine::TimeSource::Set(source_);
  player_ = std::make_unique<engine::Player>();
  player_->SetNominalStep(step_);
  g_live = this;
}

Harness::~Harness() {
  End();
}

void Harness::End() {
  if (g_live != this) return;
  // The player goes while its clock is still installed and it is still current, for what its objects' teardown
  // reads; the next run then starts on the device's clocks and an input with nothing held or queued.
  player_.reset();
  engine::Input::Reset();
  engine::TimeSource::ResetToReal();
  g_live = nullptr;
}

void Harness::EndLiveRun() {
  if (g_live) g_live->End();
}

bool Harness::IsLive() const {
  return g_live == this;
}

engine::Player& Harness::player() {
  if (!player_) throw std::logic_error("[Harness] This run has ended: a later harness started or the harness went");
  return *player_;
}

void Harness::Boot() {
  player().Boot();
}

void Harness::BootScene(const std::string& scene,
                        std::vector<std::shared_ptr<engine::di::Installer>> appInstallers) {
  player().Scenes().SetAppInstallers(std::move(appInstallers));
  player().SetBootScene([scene] { engine::SceneManager::LoadScene(scene); });
  player().Boot();
}

engine::di::Container* Harness::AppContainer() const {
  return player_ ? player_->Scenes().AppContainer() : nullptr;
}

void Harness::RunFrames(int n) {
  for (int i = 0; i < n && !player().HasQuit(); ++i) {
    // Frame 1 takes the nominal step; later frames the time the clock moved since the previous one.
    if (engine::Time::frameCount() > 0) source_->Advance(step_);
    player().RunFrame();
  }
}

void Harness::RunFor(double seconds) {
  const auto frames = static_cast<int>(std::ceil(seconds / step_.TotalSeconds() - 1e-9));
  RunFrames(frames);
}

bool Harness::RunUntil(const std::function<bool()>& pred, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (pred()) return true;
    if (player().HasQuit()) break;
    RunFrames(1);
  }
  if (pred()) return true;
  ADD_FAILURE() << "condition not met by frame " << engine::Time::frameCount();
  return false;
}

bool Harness::PumpRealTime(const std::function<bool()>& pred, double capSeconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(capSeconds);
  while (!pred()) {
    if (std::chrono::steady_clock::now() > until || player().HasQuit()) return false;
    RunFrames(1);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

void Harness::SetStep(double seconds) {
  step_ = Seconds(seconds);
  player().SetNominalStep(step_);
}

void Harness::SetFocus(bool focused) {
  player().QueueFocus(focused);
  RunFrames(1);
}

void Harness::Background(double seconds, bool suspended) {
  player().QueueFocus(false);
  player().QueuePause(true);
  RunFrames(1);
  const auto span = Seconds(seconds);
  if (suspended)
    source_->AdvanceWallClock(span);
  else
    source_->Advance(span);
  player().QueuePause(false);
  player().QueueFocus(true);
  RunFrames(1);
}

void Harness::AdvanceRealTime(double seconds) {
  source_->Advance(Seconds(seconds));
}

void Harness::JumpWallClock(double seconds) {
  source_->AdvanceWallClock(Seconds(seconds));
}

}  // namespace testing_support
