#pragma once

#include <memory>

#include "backend/auth/IServerSessionRestorer.h"
#include "engine/di/Deps.h"
#include "platform/signin/IYandexAuthFlowService.h"
#include "platform/signin/OneSignInAtATime.h"
#include "startup/foundation/Initializables.h"

class IYandexGamesAuthService;
class IYandexServerAuthService;
class IYandexAuthRequestSource;

// Orchestrates the web games platform's SDK, its player data and the backend resolve. Keeps no state of
// its own: the session lives in ServerSession. One sign-in runs at a time: a sign-in or restore asked for
// while one runs waits for it and answers its result, so two never race on the session.
class YandexAuthFlowService final : public IYandexAuthFlowService, public IServerSessionRestorer, public IInitializable {
 public:
  static constexpr int SdkWaitTimeoutMs = 10000;

  using Inject = engine::di::Deps<IYandexGamesAuthService, IYandexServerAuthService, IYandexAuthRequestSource>;
  using Interfaces = engine::di::Implements<IYandexAuthFlowService, IServerSessionRestorer, IInitializable>;
  YandexAuthFlowService(std::shared_ptr<IYandexGamesAuthService> sdk, std::shared_ptr<IYandexServerAuthService> server,
                        std::shared_ptr<IYandexAuthRequestSource> requestSource);

  engine::Event<>& AuthStateChanged() override;
  engine::Task<YandexAuthFlowResult> AuthorizeAsync(engine::CancellationToken token) override;
  engine::Task<YandexAuthFlowResult> TryRestoreSessionAsync(engine::CancellationToken token) override;
  // Resolves the SDK's signed-in player again without waiting for the SDK; false when it has none.
  engine::Task<bool> TryRestoreServerSessionAsync(engine::CancellationToken token) override;
  void Initialize() override {}

 private:
  using Operation = engine::Task<YandexAuthFlowResult> (YandexAuthFlowService::*)(engine::CancellationToken);
  // Runs `operation` unless a sign-in runs already; then awaits that one and answers its outcome.
  engine::Task<YandexAuthFlowResult> OneAtATimeAsync(Operation operation, engine::CancellationToken token);
  engine::Task<YandexAuthFlowResult> AuthorizeCoreAsync(engine::CancellationToken token);
  engine::Task<YandexAuthFlowResult> RestoreCoreAsync(engine::CancellationToken token);
  engine::Task<bool> WaitForSdkReadyAsync(engine::CancellationToken token);
  engine::Task<YandexAuthFlowResult> ResolveFromSdkAsync(engine::CancellationToken token);
  std::string EnterLine(const char* method) const;

  std::shared_ptr<IYandexGamesAuthService> _sdk;
  std::shared_ptr<IYandexServerAuthService> _server;
  std::shared_ptr<IYandexAuthRequestSource> _requestSource;
  OneSignInAtATime<YandexAuthFlowResult> _oneAtATime;
};
