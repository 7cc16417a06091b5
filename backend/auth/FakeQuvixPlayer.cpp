/*
 * Builds a fixed sign-in request from the sdk settings, falling back to built-in values key by
 * key. ServerEndpoints decides first, against the host it currently holds, so a host must be set
 * there beforehand or the answer is none.
 */
#include "backend/auth/FakeQuvixPlayer.h"

#include "backend/auth/ServerEndpoints.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "sdk/core/SdkSettings.h"

namespace {

// An empty value counts as missing, so a key present but blank still gives the fallback;
// `fallback` must not be null.
std::string SettingOr(const sdk::SdkSettings& settings, std::string_view key, const char* fallback) {
  const auto value = settings.GetString(key);
  return value && !value->empty() ? *value : std::string(fallback);
}

}  // namespace

std::optional<QuvixAuthRequest> FakeQuvixPlayer::CreateRequest() {
  const auto settings = sdk::SdkSettings::Current();
  if (!ServerEndpoints::AllowsFakePlayers(*settings)) {
    engine::Log::Error(
        "[FakeQuvixPlayer] a fake player exists in development builds against the development auth server only");
    return std::nullopt;
  }
  QuvixAuthRequest request;
  request.GameUid = SettingOr(*settings, "dev.fakePlayers.quvixGameUid", DefaultGameUid);
  request.UserId = SettingOr(*settings, "dev.fakePlayers.quvixUserId", DefaultUserId);
  request.GameToken = SettingOr(*settings, "dev.fakePlayers.gameToken", DefaultGameToken);
  request.Guest = false;
  request.ClientVersion = engine::Application::Version();
  return request;
}
