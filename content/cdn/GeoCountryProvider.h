#pragma once

#include <memory>

#include "content/cdn/CdnRoutingSettings.h"
#include "content/cdn/IGeoCountryProvider.h"
#include "engine/di/Deps.h"

namespace sdk::http {
class IHttpClient;
}

// Asks the country look-up service (GET, JSON {"cc": ...}) up to `GeoAttempts` times, a real-time pause
// apart; an answer without a two-letter "cc" counts as a failed attempt.
class GeoCountryProvider final : public IGeoCountryProvider {
 public:
  using Inject = engine::di::Deps<CdnRoutingSettings, sdk::http::IHttpClient>;
  using Interfaces = engine::di::Implements<IGeoCountryProvider>;

  GeoCountryProvider(std::shared_ptr<CdnRoutingSettings> settings, std::shared_ptr<sdk::http::IHttpClient> http);

  engine::Task<std::optional<std::string>> GetCountryCodeAsync() override;

  // Trimmed and upper-cased; none unless exactly two characters long.
  static std::optional<std::string> NormalizeAnswerCode(std::string_view code);

 private:
  engine::Task<std::optional<std::string>> FetchAsync(int attempt);

  std::shared_ptr<CdnRoutingSettings> _settings;
  std::shared_ptr<sdk::http::IHttpClient> _http;
};
