/*
 * Calls Initialize on the injected SDK service at most once, however often the container runs this
 * object's own Initialize.
 */
#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "platform/signin/IQuvixSdkAuthService.h"
#include "startup/foundation/Initializables.h"

// Starts the publisher platform's SDK once, at the container's start-up initialisation.
class QuvixSdkAuthServiceInitializable final : public IInitializable {
 public:
  using Inject = engine::di::Deps<IQuvixSdkAuthService>;
  using Interfaces = engine::di::Implements<IInitializable>;
  explicit QuvixSdkAuthServiceInitializable(std::shared_ptr<IQuvixSdkAuthService> sdk) : _sdk(std::move(sdk)) {}

  void Initialize() override {
    // The mark is set before the call, so a repeated or nested Initialize returns at once, and a
    // start that throws is not tried again.
    if (_initialized) return;
    _initialized = true;
    _sdk->Initialize();
  }

 private:
  std::shared_ptr<IQuvixSdkAuthService> _sdk;
  bool _initialized = false;
};
