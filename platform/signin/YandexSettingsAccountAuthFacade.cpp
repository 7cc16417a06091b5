/*
 * Adapts the sign-in flow to what the settings screen asks for. Account state is read straight
 * from ServerSession, changes are forwarded from the flow's event, and a sign-in runs through the
 * flow before its result is mapped to the screen's type. Nothing is cached, so a read after a
 * sign-in shows the session as it then stands.
 */
#include "platform/signin/YandexSettingsAccountAuthFacade.h"

#include "backend/auth/AuthServerClient.h"
#include "backend/auth/ServerSession.h"
#include "engine/Enum.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/rx/Disposable.h"
#include "engine/task/Task.h"
#include "platform/signin/AccountAuthFailureMapper.h"
#include "platform/signin/IYandexAuthFlowService.h"

YandexSettingsAccountAuthFacade::YandexSettingsAccountAuthFacade(std::shared_ptr<IYandexAuthFlowService> flow)
    : _flow(std::move(flow)) {}

engine::rx::Observable<engine::rx::Unit> YandexSettingsAccountAuthFacade::AuthStateChanged() const {
  const std::shared_ptr<IYandexAuthFlowService> flow = _flow;
  // Each observer gets its own event subscription, ended by its disposable. The lambdas hold the
  // flow rather than this facade, so a subscription may outlive the facade.
  return engine::rx::Observable<engine::rx::Unit>::Create(
      [flow](engine::rx::ObserverPtr<engine::rx::Unit> observer) -> engine::rx::Disposable {
        const engine::SubscriptionToken token =
            flow->AuthStateChanged().Subscribe([observer] { observer->OnNext(engine::rx::Unit{}); });
        return engine::rx::CreateDisposable([flow, token] { flow->AuthStateChanged().Unsubscribe(token); });
      });
}

// Does not ask whether the connect token expired, so the account stays on show when the flow would
// resolve it again.
bool YandexSettingsAccountAuthFacade::IsAccountSignedIn() const { return ServerSession::IsAuthorized(); }

// Without a user id the answer is an empty string.
std::string YandexSettingsAccountAuthFacade::GetAccountUserId() const { return ServerSession::UserId().value_or(""); }

engine::Task<SettingsAccountAuthResult> YandexSettingsAccountAuthFacade::AuthorizeAsync() {
  engine::Log::Info(std::string("[YandexSettingsAccountAuthFacade] AuthorizeAsync: enter signedIn=") +
                    (IsAccountSignedIn() ? "true" : "false") + " userId=" + AuthServerClient::Quote(GetAccountUserId()));
  engine::Task<YandexAuthFlowResult> authorizing = _flow->AuthorizeAsync({});
  const YandexAuthFlowResult flowResult = co_await authorizing;
  SettingsAccountAuthResult result = AccountAuthFailureMapper::ToSettingsResult(flowResult);
  engine::Log::Info("[YandexSettingsAccountAuthFacade] AuthorizeAsync: exit status=" +
                    engine::Enum::ToString(flowResult.Status) + " error=" + AuthServerClient::Quote(flowResult.ErrorDetail) +
                    " success=" + (result.IsSuccess ? "true" : "false") +
                    " failure=" + (result.FailureStatus ? engine::Enum::ToString(*result.FailureStatus) : std::string()) +
                    " uuid=" + AuthServerClient::Quote(result.SuccessUuid));
  co_return result;
}
