/*
 * Tracks whether a social SDK is initialised and reports completion by callback: the local one
 * through a main-thread post, the fake at once or when its held calls are released.
 */
#include "sdk/social/SocialSdk.h"

#include "engine/Exception.h"
#include "engine/MainThread.h"

namespace sdk::social {

LocalSocialSdk::LocalSocialSdk(std::string appId) : appId_(std::move(appId)) {}

void LocalSocialSdk::Init(std::function<void()> onComplete) {
  engine::MainThread::Post([this, alive = alive_, onComplete = std::move(onComplete)] {
    // If the SDK was destroyed before the post ran, its members are gone, so onComplete is dropped
    // too.
    if (!*alive) return;
    if (appId_.empty()) {
      log_.WarningOnce("appId", "social.appId is not set; the SDK stays uninitialised");
    } else if (!initialized_) {
      initialized_ = true;
      log_.Info("initialised");
    }
    if (onComplete) onComplete();
  });
}

void LocalSocialSdk::ActivateApp() {
  ++activations_;
  log_.Info("app activated #" + std::to_string(activations_));
}

void LocalSocialSdk::SetAutoInitEnabled(bool enabled) {
  autoInit_ = enabled;
}

void FakeSocialSdk::Init(std::function<void()> onComplete) {
  ++initCalls;
  auto finish = [this, onComplete = std::move(onComplete)] {
    // Read when the init finishes, so a test can still change the outcome of a held one.
    if (!initFails) initialized = true;
    if (onComplete) onComplete();
  };
  if (holdInit)
    held_.push_back(std::move(finish));
  else
    finish();
}

void FakeSocialSdk::SetAutoInitEnabled(bool enabled) {
  if (autoInitThrows) throw engine::InvalidOperation("auto init is not supported here");
  autoInit = enabled;
}

void FakeSocialSdk::CompleteHeld() {
  // Taken out first: a callback may call Init again, and a newly held init then waits for the next
  // call.
  auto held = std::move(held_);
  held_.clear();
  for (auto& f : held) f();
}

}  // namespace sdk::social
