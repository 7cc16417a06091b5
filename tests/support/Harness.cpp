#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneWorld.h"

namespace testing_support {

namespace {

// Exact to the tick: frame steps like 1/60 s must not be rounded to whole milliseconds.
engine::TimeSpan Seconds(double seconds) {
  return engine::TimeSpan::FromTicks(std::llround(seconds * engine::TicksPerSecond));
}

}  // namespace

Harness::Harness(double stepSeconds)
    : source_(std::make_shared<engine::VirtualTimeSource>()), step_(Seconds(stepSeconds)) {
  engine::TimeSource::Set(source_);
  player_ = std::make_unique<engine::Player>();
  player_->SetNominalStep(step_);
}

Harness::~Harness() {
  player_.reset();
  engine::TimeSource::ResetToReal();
}

void Harness::Boot() {
  player_->Boot();
}

void Harness::BootScene(const std::string& scene,
                        std::vector<std::shared_ptr<engine::di::Installer>> appInstallers) {
  player_->Scenes().SetAppInstallers(std::move(appInstallers));
  player_->SetBootScene([scene] { engine::SceneManager::LoadScene(scene); });
  player_->Boot();
}

engine::di::Container* Harness::AppContainer() const {
  return player_->Scenes().AppContainer();
}

void Harness::RunFrames(int n) {
  for (int i = 0; i < n && !player_->HasQuit(); ++i) {
    // Frame 1 takes the nominal step; later frames the time the clock moved since the previous one.
    if (engine::Time::frameCount() > 0) source_->Advance(step_);
    player_->RunFrame();
  }
}

void Harness::RunFor(double seconds) {
  const auto frames = static_cast<int>(std::ceil(seconds / step_.TotalSeconds() - 1e-9));
  RunFrames(frames);
}

bool Harness::RunUntil(const std::function<bool()>& pred, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (pred()) return true;
    if (player_->HasQuit()) break;
    RunFrames(1);
  }
  if (pred()) return true;
  ADD_FAILURE() << "condition not met by frame " << engine::Time::frameCount();
  return false;
}

bool Harness::PumpRealTime(const std::function<bool()>& pred, double capSeconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(capSeconds);
  while (!pred()) {
    if (std::chrono::steady_clock::now() > until || player_->HasQuit()) return false;
    RunFrames(1);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

void Harness::SetStep(double seconds) {
  step_ = Seconds(seconds);
  player_->SetNominalStep(step_);
}

void Harness::SetFocus(bool focused) {
  player_->QueueFocus(focused);
  RunFrames(1);
}

void Harness::Background(double seconds, bool suspended) {
  player_->QueueFocus(false);
  player_->QueuePause(true);
  RunFrames(1);
  const auto span = Seconds(seconds);
  if (suspended)
    source_->AdvanceWallClock(span);
  else
    source_->Advance(span);
  player_->QueuePause(false);
  player_->QueueFocus(true);
  RunFrames(1);
}

void Harness::AdvanceRealTime(double seconds) {
  source_->Advance(Seconds(seconds));
}

void Harness::JumpWallClock(double seconds) {
  source_->AdvanceWallClock(Seconds(seconds));
}

}  // namespace testing_support
