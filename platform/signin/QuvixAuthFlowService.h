#pragma once

#include <memory>

#include "backend/auth/IServerSessionRestorer.h"
#include "engine/di/Deps.h"
#include "platform/signin/IQuvixAuthFlowService.h"
#include "platform/signin/OneSignInAtATime.h"
#include "startup/foundation/Initializables.h"

class IQuvixSdkAuthService;
class IQuvixServerAuthService;
class IQuvixAuthRequestSource;
class IYandexAuthUiGateway;
class IGeneralFlagsStorage;

// Orchestrates the publisher platform's SDK, its player data and the backend resolve. A refusal of the
// game's sign-in offer is kept in the general flags and honoured by the first boot phase on every later
// start. One sign-in runs at a time: an explicit sign-in or a boot phase asked for while one runs waits for
// it and answers its result, so two never race on the session or the pending offer.
class QuvixAuthFlowService final : public IQuvixAuthFlowService, public IServerSessionRestorer, public IInitializable {
 public:
  static constexpr double SdkReadyWaitSeconds = 10.0;
  static constexpr double PopupViewWaitSeconds = 15.0;

  using Inject = engine::di::Deps<IQuvixSdkAuthService, IQuvixServerAuthService, IQuvixAuthRequestSource,
                                  IYandexAuthUiGateway, IGeneralFlagsStorage>;
  using Interfaces = engine::di::Implements<IQuvixAuthFlowService, IServerSessionRestorer, IInitializable>;
  QuvixAuthFlowService(std::shared_ptr<IQuvixSdkAuthService> sdk, std::shared_ptr<IQuvixServerAuthService> server,
                       std::shared_ptr<IQuvixAuthRequestSource> requestSource,
                       std::shared_ptr<IYandexAuthUiGateway> authUi, std::shared_ptr<IGeneralFlagsStorage> flags);

  engine::Event<>& AuthStateChanged() override;
  engine::Task<QuvixAuthFlowResult> AuthorizeAsync(engine::CancellationToken token) override;
  engine::Task<QuvixAuthFlowResult> TryRestoreSessionAsync(engine::CancellationToken token) override;
  engine::Task<QuvixAuthFlowResult> EnsureAuthorizedAtBootAsync(engine::CancellationToken token) override;
  engine::Task<QuvixAuthFlowResult> CompleteBootAuthAsync(engine::CancellationToken token) override;
  engine::Task<bool> TryRestoreServerSessionAsync(engine::CancellationToken token) override;
  void Initialize() override {}

 private:
  using Operation = engine::Task<QuvixAuthFlowResult> (QuvixAuthFlowService::*)(engine::CancellationToken);
  // Runs `operation` unless a sign-in runs already; then awaits that one and answers its outcome.
  engine::Task<QuvixAuthFlowResult> OneAtATimeAsync(Operation operation, engine::CancellationToken token);
  engine::Task<QuvixAuthFlowResult> AuthorizeCoreAsync(engine::CancellationToken token);
  engine::Task<QuvixAuthFlowResult> BootPhaseOneAsync(engine::CancellationToken token);
  engine::Task<QuvixAuthFlowResult> BootPhaseOneCoreAsync(engine::CancellationToken token);
  engine::Task<QuvixAuthFlowResult> BootPhaseTwoAsync(engine::CancellationToken token);
  engine::Task<QuvixAuthFlowResult> BootPhaseTwoCoreAsync(engine::CancellationToken token);
  engine::Task<bool> WaitForSdkReadyAsync(engine::CancellationToken token);
  engine::Task<QuvixAuthFlowResult> ResolveFromSdkAsync(engine::CancellationToken token);

  std::shared_ptr<IQuvixSdkAuthService> _sdk;
  std::shared_ptr<IQuvixServerAuthService> _server;
  std::shared_ptr<IQuvixAuthRequestSource> _requestSource;
  std::shared_ptr<IYandexAuthUiGateway> _authUi;
  std::shared_ptr<IGeneralFlagsStorage> _flags;
  bool _pendingConsciousChoice = false;
  OneSignInAtATime<QuvixAuthFlowResult> _oneAtATime;
};
