/*
 * Answers sign-in without a platform: a popup request leaves a log line, and AuthorizeAsync
 * finishes with SdkNotReady without awaiting anything.
 */
#include "platform/signin/DummyYandexGamesAuthService.h"

#include "engine/Log.h"
#include "engine/task/Task.h"

void DummyYandexGamesAuthService::RequestShowAuthorizationPopup() {
  engine::Log::Info("[DummyYandexGamesAuthService]: Authorization popup is not available on this platform.");
}

engine::Task<EYandexAuthResult> DummyYandexGamesAuthService::AuthorizeAsync() {
  co_return EYandexAuthResult::SdkNotReady;
}
