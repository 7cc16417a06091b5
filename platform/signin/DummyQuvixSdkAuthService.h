#pragma once

#include <string>

#include "engine/di/Deps.h"
#include "platform/signin/IQuvixSdkAuthService.h"

// A platform without the publisher's SDK: never ready, never signed in, and both authorisations answer
// SdkNotReady at once.
class DummyQuvixSdkAuthService final : public IQuvixSdkAuthService {
 public:
  using Inject = engine::di::Deps<>;
  using Interfaces = engine::di::Implements<IQuvixSdkAuthService>;

  engine::Event<>& OnAuthStateChanged() override { return _authStateChanged; }
  void Initialize() override {}
  bool IsSdkReady() const override { return false; }
  bool IsAuthorized() const override { return false; }
  std::string GetUserId() const override { return ""; }
  void RequestShowAuthorizationPopup() override;
  engine::Task<EQuvixAuthResult> AuthorizeAsync() override;
  engine::Task<EQuvixAuthResult> AuthorizeSilentAsync() override;

 private:
  engine::Event<> _authStateChanged;
};
