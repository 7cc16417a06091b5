#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "platform/signin/IQuvixServerAuthService.h"

namespace sdk::http {
class IHttpClient;
}

// The auth server's Quvix resolve: a valid request whose answer carries a connect token and a meta url
// becomes the backend session; anything else is a failed result and leaves the session as it was. The
// connect token is never logged.
class QuvixServerAuthService final : public IQuvixServerAuthService {
 public:
  using Inject = engine::di::Deps<sdk::http::IHttpClient>;
  using Interfaces = engine::di::Implements<IQuvixServerAuthService>;
  explicit QuvixServerAuthService(std::shared_ptr<sdk::http::IHttpClient> http);

  bool IsServerAuthorized() const override;
  engine::Task<QuvixAuthFlowResult> ResolveAsync(std::optional<QuvixAuthRequest> request,
                                                 engine::CancellationToken token) override;

 private:
  std::shared_ptr<sdk::http::IHttpClient> _http;
};
