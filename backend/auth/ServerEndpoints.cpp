#include "backend/auth/ServerEndpoints.h"

#include "engine/Enum.h"
#include "engine/text/Text.h"
#include "sdk/core/SdkSettings.h"

void ServerEndpoints::Configure(const sdk::SdkSettings& settings, EBuildEnvironment environment) {
  const auto host = settings.GetString(std::string(HostKey) + "." + engine::Enum::ToString(environment));
  std::string trimmed = host ? engine::text::Trim(*host) : std::string();
  while (!trimmed.empty() && trimmed.back() == '/') trimmed.pop_back();
  _host = std::move(trimmed);
}
