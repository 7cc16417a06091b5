#pragma once

#include <string>

#include "engine/di/Deps.h"
#include "platform/signin/IYandexGamesAuthService.h"

// A build without the web games platform: never ready, never signed in, and its sign-in answers
// SdkNotReady at once.
class DummyYandexGamesAuthService final : public IYandexGamesAuthService {
 public:
  using Inject = engine::di::Deps<>;
  using Interfaces = engine::di::Implements<IYandexGamesAuthService>;

  engine::Event<>& OnAuthStateChanged() override { return _authStateChanged; }
  void Initialize() override {}
  bool IsSdkReady() const override { return false; }
  bool IsAuthorized() const override { return false; }
  std::string GetUserId() const override { return ""; }
  void RequestShowAuthorizationPopup() override;
  engine::Task<EYandexAuthResult> AuthorizeAsync() override;

 private:
  engine::Event<> _authStateChanged;
};
