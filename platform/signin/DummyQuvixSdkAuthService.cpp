/*
 * Answers sign-in calls without any SDK: a popup request is just logged, and both authorisations
 * finish with SdkNotReady without awaiting anything or raising the state event.
 */
#include "platform/signin/DummyQuvixSdkAuthService.h"

#include "engine/Log.h"
#include "engine/task/Task.h"

void DummyQuvixSdkAuthService::RequestShowAuthorizationPopup() {
  engine::Log::Info("[DummyQuvixSdkAuthService]: Authorization popup is not available on this platform.");
}

engine::Task<EQuvixAuthResult> DummyQuvixSdkAuthService::AuthorizeAsync() { co_return EQuvixAuthResult::SdkNotReady; }

engine::Task<EQuvixAuthResult> DummyQuvixSdkAuthService::AuthorizeSilentAsync() {
  co_return EQuvixAuthResult::SdkNotReady;
}
