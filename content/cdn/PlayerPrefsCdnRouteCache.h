#pragma once

#include <memory>

#include "content/cdn/CdnRoutingSettings.h"
#include "content/cdn/ICdnRouteCache.h"
#include "engine/di/Deps.h"

// The route decision in the key-value preferences, as texts: "cdn.route.country", "cdn.route.provider"
// and one time stamp "cdn.route.saved_at_unix" (Unix seconds, UTC) that every save touches, so saving
// the provider also keeps an older country alive. Bad values count as no cache; nothing is deleted.
class PlayerPrefsCdnRouteCache final : public ICdnRouteCache {
 public:
  static constexpr const char* CountryKey = "cdn.route.country";
  static constexpr const char* ProviderKey = "cdn.route.provider";
  static constexpr const char* SavedAtKey = "cdn.route.saved_at_unix";

  using Inject = engine::di::Deps<CdnRoutingSettings>;
  using Interfaces = engine::di::Implements<ICdnRouteCache>;

  explicit PlayerPrefsCdnRouteCache(std::shared_ptr<CdnRoutingSettings> settings) : _settings(std::move(settings)) {}

  std::optional<std::string> LoadCountryCode() override;
  std::optional<ECdnProvider> LoadProvider() override;
  void SaveCountryCode(const std::string& countryCode) override;
  void SaveProvider(ECdnProvider provider) override;

  // Never with a lifetime of 0 days or less; otherwise when the stamp is missing, not a whole number,
  // older than the lifetime, or in the future.
  bool IsExpired() const;

 private:
  void Touch();

  std::shared_ptr<CdnRoutingSettings> _settings;
};
