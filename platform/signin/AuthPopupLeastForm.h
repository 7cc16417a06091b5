#pragma once

#include "engine/di/Deps.h"
#include "engine/task/Task.h"
#include "platform/signin/IYandexAuthUiGateway.h"

// Least form until AuthUiController exists. This build has no sign-in popup view: the popup never shows,
// its view is never ready and an offer answers false at once, so a boot offer goes on as a guest.
class AuthPopupLeastForm final : public IYandexAuthUiGateway {
 public:
  using Inject = engine::di::Deps<>;
  using Interfaces = engine::di::Implements<IYandexAuthUiGateway>;

  bool IsPopupVisible() const override { return false; }
  void RequestShowAuthorizationPopup() override {}
  engine::Task<bool> ShowPopupAsync() override { co_return false; }
  engine::Task<bool> TryEnsureViewReadyAsync(double) override { co_return false; }
};
