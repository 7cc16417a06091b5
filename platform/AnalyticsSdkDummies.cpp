/*
 * Passes subscriptions for the advertising-identifier answer on to the attribution controller's
 * event and takes the tracking status from a separate provider. The no-op controllers return tasks
 * that are already finished, so awaiting them does no work.
 */
#include "platform/AnalyticsSdkDummies.h"

#include <utility>

#include "engine/Exception.h"
#include "engine/task/Task.h"
#include "platform/IAttributionStateController.h"

AttributionIdfaResponseProvider::AttributionIdfaResponseProvider(
    std::shared_ptr<IAttributionStateController> attributionStateController,
    std::shared_ptr<IAttStatusProvider> attStatusProvider)
    : _attributionStateController(std::move(attributionStateController)),
      _attStatusProvider(std::move(attStatusProvider)) {}

engine::SubscriptionToken AttributionIdfaResponseProvider::SubscribeIdfaResponse(
    std::function<void(const std::string&)> handler) {
  // Nothing is kept here: the token belongs to the controller's event and has to go back to that
  // same event through UnsubscribeIdfaResponse.
  return _attributionStateController->OnIdfaResponse().Subscribe(std::move(handler));
}

void AttributionIdfaResponseProvider::UnsubscribeIdfaResponse(engine::SubscriptionToken token) {
  _attributionStateController->OnIdfaResponse().Unsubscribe(token);
}

std::optional<std::string> AttributionIdfaResponseProvider::GetCurrentStatusOrNull() {
  // A missing status provider reads as no status; the attribution controller, by contrast, must be
  // present.
  return _attStatusProvider ? _attStatusProvider->GetCurrentStatusOrNull() : std::nullopt;
}

engine::Task<bool> DummyCloudStateController::EnsureDependenciesAsync() { return engine::Task<bool>::FromResult(false); }
engine::Task<bool> DummyCloudStateController::InitializeSDK(bool) { return engine::Task<bool>::FromResult(false); }
engine::Task<bool> DummyUserAccountController::EnsureDependenciesAsync() { return engine::Task<bool>::FromResult(true); }
engine::Task<bool> WebGLStateController::InitializeSDK(bool) { return engine::Task<bool>::FromResult(true); }
engine::Task<bool> WebGLStateController::EnsureDependenciesAsync() {
  // The failure travels in the returned task, so the caller meets it on awaiting.
  return engine::Task<bool>::FromException(engine::NotSupported("The web build has no cloud SDK dependency check."));
}
