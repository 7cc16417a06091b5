/*
 * Builds a signed-in player request once ServerEndpoints allows it, around an id kept in the prefs
 * so that repeated sign-ins on this device carry the same one.
 */
#include "backend/auth/FakeYandexPlayer.h"

#include "backend/auth/ServerEndpoints.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/collections/Guid.h"
#include "sdk/core/SdkSettings.h"

std::optional<YandexAuthRequest> FakeYandexPlayer::CreateRequest() {
  if (!ServerEndpoints::AllowsFakePlayers(*sdk::SdkSettings::Current())) {
    engine::Log::Error(
        "[FakeYandexPlayer] a fake player exists in development builds against the development auth server only");
    return std::nullopt;
  }
  YandexAuthRequest request;
  request.Auth = true;
  // Runs after the check above, so a refused call writes no id to the prefs.
  request.Id = GetOrCreatePlayerId();
  request.Name = Name;
  request.Photo = sdk::SdkSettings::Current()->GetString("dev.fakePlayers.avatarUrl", "");
  request.ClientVersion = engine::Application::Version();
  return request;
}

std::string FakeYandexPlayer::GetOrCreatePlayerId() {
  auto id = engine::Prefs::GetString(PlayerIdPrefKey);
  if (id.empty()) {
    id = engine::Guid::NewGuid().ToString("N");
    engine::Prefs::SetString(PlayerIdPrefKey, id);
    // Saved at once: an id lost with the process would make the next run a different player.
    engine::Prefs::Save();
  }
  return id;
}
