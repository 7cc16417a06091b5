/*
 * Supplies token providers and an identity service that do no work and return tasks already
 * completed. The providers differ only in the name they report. With
 * StoreAuthenticationController, a credential of kind None ends the attempt before the identity
 * service is called and marks sign-in unavailable for the run.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "engine/task/Task.h"
#include "platform/signin/PlatformAuthTypes.h"

// Stand-by pieces for builds without a store or identity sign-in: each answers "no credential" or "not
// signed in" at once.
class DummyTokenProvider final : public IPlatformTokenProvider {
 public:
  using Interfaces = engine::di::Implements<IPlatformTokenProvider>;
  std::string PlatformName() const override { return "Dummy"; }
  engine::Task<std::shared_ptr<const PlatformAuthCredential>> AcquireAsync(const engine::CancellationToken&) override {
    // The answer is a None credential object, not a null pointer.
    return engine::Task<std::shared_ptr<const PlatformAuthCredential>>::FromResult(PlatformAuthCredential::None());
  }
};

class WebGLStubTokenProvider final : public IPlatformTokenProvider {
 public:
  using Interfaces = engine::di::Implements<IPlatformTokenProvider>;
  std::string PlatformName() const override { return "WebGLStub"; }
  engine::Task<std::shared_ptr<const PlatformAuthCredential>> AcquireAsync(const engine::CancellationToken&) override {
    return engine::Task<std::shared_ptr<const PlatformAuthCredential>>::FromResult(PlatformAuthCredential::None());
  }
};

class NullIdentitySignInService final : public IIdentitySignInService {
 public:
  using Interfaces = engine::di::Implements<IIdentitySignInService>;
  engine::Task<std::shared_ptr<const AuthIdentity>> SignInAsync(std::shared_ptr<const PlatformAuthCredential>,
                                                                 const engine::CancellationToken&) override {
    // The credential is ignored. An answer of not signed in, unlike a missing credential, does not
    // make StoreAuthenticationController give up for the run, so later calls ask again.
    return engine::Task<std::shared_ptr<const AuthIdentity>>::FromResult(AuthIdentity::NotSignedIn());
  }
};
