#pragma once

#include <memory>

#include "engine/IDisposable.h"

// The boot's watchdog handle. Long waits pause it, the end of the boot stops it.
class IStartupWatchdog {
 public:
  virtual ~IStartupWatchdog() = default;
  virtual void Stop() = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
};

// Nothing in the boot starts the watchdog, so it stays idle: stopping, pausing and resuming change
// nothing.
class StartupWatchdog : public IStartupWatchdog {
 public:
  void Stop() override {}
  void Pause() override {}
  void Resume() override {}
  bool IsRunning() const { return _running; }

 private:
  bool _running = false;
};

class StartupWatchdogExtensions {
 public:
  // Resumes the watchdog the first time it is disposed (or destroyed); later disposals do nothing.
  class ResumeOnDispose final : public engine::IDisposable {
   public:
    explicit ResumeOnDispose(std::shared_ptr<IStartupWatchdog> watchdog) : _watchdog(std::move(watchdog)) {}
    ~ResumeOnDispose() override { Dispose(); }
    ResumeOnDispose(const ResumeOnDispose&) = delete;
    ResumeOnDispose& operator=(const ResumeOnDispose&) = delete;
    void Dispose() override {
      if (auto watchdog = std::move(_watchdog)) watchdog->Resume();
      _watchdog.reset();
    }

   private:
    std::shared_ptr<IStartupWatchdog> _watchdog;
  };

  // Pauses `watchdog` (when given) until the scope is disposed.
  static std::unique_ptr<ResumeOnDispose> PauseScope(std::shared_ptr<IStartupWatchdog> watchdog) {
    if (watchdog) watchdog->Pause();
    return std::make_unique<ResumeOnDispose>(std::move(watchdog));
  }
};
