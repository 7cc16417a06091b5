/*
 * Adapts the sign-in flow and the shared ServerSession to what the settings screen asks for.
 * Account state is read straight from the session, while sign-in and change notices go through the
 * flow.
 */
#include "platform/signin/QuvixSettingsAccountAuthFacade.h"

#include "backend/auth/ServerSession.h"
#include "engine/Event.h"
#include "engine/rx/Disposable.h"
#include "engine/task/Task.h"
#include "platform/signin/AccountAuthFailureMapper.h"
#include "platform/signin/IQuvixAuthFlowService.h"

QuvixSettingsAccountAuthFacade::QuvixSettingsAccountAuthFacade(std::shared_ptr<IQuvixAuthFlowService> flow)
    : _flow(std::move(flow)) {}

// The lambdas hold their own pointer to the flow, not this facade, so a subscription outlives the
// facade and can still unsubscribe from the same event when disposed.
engine::rx::Observable<engine::rx::Unit> QuvixSettingsAccountAuthFacade::AuthStateChanged() const {
  const std::shared_ptr<IQuvixAuthFlowService> flow = _flow;
  return engine::rx::Observable<engine::rx::Unit>::Create(
      [flow](engine::rx::ObserverPtr<engine::rx::Unit> observer) -> engine::rx::Disposable {
        const engine::SubscriptionToken token =
            flow->AuthStateChanged().Subscribe([observer] { observer->OnNext(engine::rx::Unit{}); });
        return engine::rx::CreateDisposable([flow, token] { flow->AuthStateChanged().Unsubscribe(token); });
      });
}

// Expiry of the connect token is not checked here, unlike in
// QuvixServerAuthService::IsServerAuthorized.
bool QuvixSettingsAccountAuthFacade::IsAccountSignedIn() const { return ServerSession::IsAuthorized(); }

std::string QuvixSettingsAccountAuthFacade::GetAccountUserId() const { return ServerSession::UserId().value_or(""); }

engine::Task<SettingsAccountAuthResult> QuvixSettingsAccountAuthFacade::AuthorizeAsync() {
  // A default token is passed, so the screen keeps no handle to cancel with.
  engine::Task<QuvixAuthFlowResult> authorizing = _flow->AuthorizeAsync({});
  const QuvixAuthFlowResult flowResult = co_await authorizing;
  co_return AccountAuthFailureMapper::ToSettingsResult(flowResult);
}
