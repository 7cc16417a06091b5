#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "platform/signin/IYandexServerAuthService.h"

namespace sdk::http {
class IHttpClient;
}

// The auth server's web games platform resolve: a valid request whose answer carries a connect token and
// a meta url becomes the backend session; anything else is a failed result and leaves the session as it
// was. Every error of the server call becomes a result. The connect token is never logged.
class YandexServerAuthService final : public IYandexServerAuthService {
 public:
  using Inject = engine::di::Deps<sdk::http::IHttpClient>;
  using Interfaces = engine::di::Implements<IYandexServerAuthService>;
  explicit YandexServerAuthService(std::shared_ptr<sdk::http::IHttpClient> http);

  bool IsServerAuthorized() const override;
  engine::Task<YandexAuthFlowResult> ResolveAsync(std::optional<YandexAuthRequest> request,
                                                  engine::CancellationToken token) override;

 private:
  std::shared_ptr<sdk::http::IHttpClient> _http;
};
