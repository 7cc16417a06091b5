#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/core/SdkLog.h"

namespace sdk::social {

// The social SDK, an optional module: when absent the game binds its own dummy.
class ISocialSdk {
 public:
  virtual ~ISocialSdk() = default;
  virtual bool Available() const = 0;
  virtual bool IsInitialized() const = 0;
  // Each call runs its own initialisation and calls its own callback, also while another one runs.
  virtual void Init(std::function<void()> onComplete) = 0;
  virtual void ActivateApp() = 0;
  // May throw on platforms that refuse it.
  virtual void SetAutoInitEnabled(bool enabled) = 0;
};

// Initialises on the next frame; activations are logged and counted.
class LocalSocialSdk final : public ISocialSdk {
 public:
  // An empty app id leaves the SDK unconfigured: Init completes without initialising, with one warning.
  explicit LocalSocialSdk(std::string appId);
  ~LocalSocialSdk() override { *alive_ = false; }

  bool Available() const override { return true; }
  bool IsInitialized() const override { return initialized_; }
  void Init(std::function<void()> onComplete) override;
  void ActivateApp() override;
  void SetAutoInitEnabled(bool enabled) override;

  int Activations() const { return activations_; }
  bool AutoInitEnabled() const { return autoInit_; }

 private:
  std::string appId_;
  SdkLog log_{"Social"};
  bool initialized_ = false;
  bool autoInit_ = false;
  int activations_ = 0;
  std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
};

class FakeSocialSdk final : public ISocialSdk {
 public:
  bool Available() const override { return available; }
  bool IsInitialized() const override { return initialized; }
  // Completes at once unless held; a failing init calls back but stays uninitialised.
  void Init(std::function<void()> onComplete) override;
  void ActivateApp() override { ++activations; }
  void SetAutoInitEnabled(bool enabled) override;
  // Completes the held inits, oldest first.
  void CompleteHeld();

  bool available = true;
  bool initFails = false;
  bool holdInit = false;
  bool autoInitThrows = false;
  bool initialized = false;
  bool autoInit = false;
  int initCalls = 0;
  int activations = 0;

 private:
  std::vector<std::function<void()>> held_;
};

}  // namespace sdk::social
