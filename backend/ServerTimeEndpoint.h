/*
 * Gives the transport one place to get a full URL, so it need not know where the base address came
 * from.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/IServerTimeEndpoint.h"
#include "backend/ServerTimeSettings.h"
#include "backend/auth/IServerSessionInfo.h"
#include "engine/di/Deps.h"

// The settings' base URL, or, when that is blank, the sign-in session's meta server.
class ServerTimeEndpoint final : public IServerTimeEndpoint {
 public:
  using Inject = engine::di::Deps<ServerTimeSettings, IServerSessionInfo>;
  using Interfaces = engine::di::Implements<IServerTimeEndpoint>;
  ServerTimeEndpoint(std::shared_ptr<ServerTimeSettings> settings,
                     std::shared_ptr<IServerSessionInfo> session)
      : _settings(std::move(settings)), _session(std::move(session)) {}

  // Settings and session are read at each call, so a new session URL counts from the next request
  // on. On false the caller has no URL to send to.
  bool TryBuildUrl(std::string_view path, std::string& url) const override;
  // For example, settings of three spaces give the session's URL; with neither value present the
  // result is empty.
  static std::optional<std::string> ResolveBaseUrl(const std::optional<std::string>& settingsBaseUrl,
                                                   const std::optional<std::string>& sessionMetaUrl);

 private:
  std::shared_ptr<ServerTimeSettings> _settings;
  std::shared_ptr<IServerSessionInfo> _session;
};
