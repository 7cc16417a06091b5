/*
 * Picks the auth host for one build environment and decides from it whether made-up players are
 * allowed.
 */
#include "backend/auth/ServerEndpoints.h"

#include "engine/Application.h"
#include "engine/Enum.h"
#include "engine/text/Text.h"
#include "sdk/core/SdkSettings.h"

std::string ServerEndpoints::HostOf(const sdk::SdkSettings& settings, EBuildEnvironment environment) {
  const auto host = settings.GetString(std::string(HostKey) + "." + engine::Enum::ToString(environment));
  // Trimmed before the slashes go, since a trailing space would hide them: " host// " becomes
  // "host".
  std::string trimmed = host ? engine::text::Trim(*host) : std::string();
  while (!trimmed.empty() && trimmed.back() == '/') trimmed.pop_back();
  return trimmed;
}

void ServerEndpoints::Configure(const sdk::SdkSettings& settings, EBuildEnvironment environment) {
  _host = HostOf(settings, environment);
}

bool ServerEndpoints::AllowsFakePlayers(const sdk::SdkSettings& settings) {
  if (!engine::Application::IsDevelopmentBuild()) return false;
  const auto devHost = HostOf(settings, EBuildEnvironment::Dev);
  // Without the empty check, an unset Dev host would match a host never configured.
  return !devHost.empty() && devHost == _host;
}
