/*
 * Passes the container's start-up call on to the SDK service and remembers it, so later calls do
 * nothing.
 */
#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "platform/signin/IYandexGamesAuthService.h"
#include "startup/foundation/Initializables.h"

// Starts the web games platform's SDK service once, at the container's start-up initialisation.
class YandexGamesAuthServiceInitializable final : public IInitializable {
 public:
  using Inject = engine::di::Deps<IYandexGamesAuthService>;
  using Interfaces = engine::di::Implements<IInitializable>;
  explicit YandexGamesAuthServiceInitializable(std::shared_ptr<IYandexGamesAuthService> sdk)
      : _sdk(std::move(sdk)) {}

  void Initialize() override {
    if (_initialized) return;
    // Set before the call, so a nested Initialize returns at once, and one that threw is not
    // repeated.
    _initialized = true;
    _sdk->Initialize();
  }

 private:
  std::shared_ptr<IYandexGamesAuthService> _sdk;
  bool _initialized = false;
};
