#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/cdn/ECdnProvider.h"

namespace sdk {
class SdkSettings;
}

// One row of the route table. The code "*" (`AnyCountryCode`) matches every country.
struct CountryRoute {
  static constexpr const char* AnyCountryCode = "*";
  std::string CountryCode;
  ECdnProvider Provider = ECdnProvider::Yandex;
};

// The JSON answer of the country look-up service; only "cc" is read.
struct CountryResponse {
  std::string ip;
  std::string cc;
};

// The Yandex bucket's base URL, used exactly as configured (no slash added or removed).
struct YandexProviderConfig {
  std::string UrlPrefix;
};

// The engine cloud's base URL (its environment and bucket), used exactly as configured.
struct EngineCloudProviderConfig {
  std::string UrlPrefix;
};

// The content routing settings of the build: data/settings/cdn_routing.json, whose members are the
// serialized names of the fields below. The network hosts (the country service, both URL prefixes) come
// from sdk.json's "cdn" object wherever the file leaves them empty.
class CdnRoutingSettings {
 public:
  static constexpr const char* kFileName = "cdn_routing.json";

  bool _enabled = true;
  std::string _geoServiceUrl;
  int _requestTimeoutSeconds = 4;
  int _geoAttempts = 2;
  float _geoRetryDelaySeconds = 0.5f;
  int _resolveDeadlineSeconds = 8;
  bool _useCachedRoute = true;
  int _routeCacheLifetimeDays = 14;
  bool _useDeviceRegionFallback = true;
  bool _verifyReachability = true;
  int _probeTimeoutSeconds = 3;
  ECdnProvider _defaultProvider = ECdnProvider::Yandex;
  std::vector<CountryRoute> _countryRoutes;
  std::shared_ptr<YandexProviderConfig> _yandex = std::make_shared<YandexProviderConfig>();
  std::shared_ptr<EngineCloudProviderConfig> _engineCloud = std::make_shared<EngineCloudProviderConfig>();

  // False whenever the game runs as a browser build, whatever the stored flag.
  bool Enabled() const;
  const std::string& GeoServiceUrl() const { return _geoServiceUrl; }
  int RequestTimeoutSeconds() const { return _requestTimeoutSeconds; }
  int GeoAttempts() const { return _geoAttempts; }
  float GeoRetryDelaySeconds() const { return _geoRetryDelaySeconds; }
  int ResolveDeadlineSeconds() const { return _resolveDeadlineSeconds; }
  bool UseCachedRoute() const { return _useCachedRoute; }
  int RouteCacheLifetimeDays() const { return _routeCacheLifetimeDays; }
  bool UseDeviceRegionFallback() const { return _useDeviceRegionFallback; }
  bool VerifyReachability() const { return _verifyReachability; }
  int ProbeTimeoutSeconds() const { return _probeTimeoutSeconds; }
  ECdnProvider DefaultProvider() const { return _defaultProvider; }
  const std::vector<CountryRoute>& CountryRoutes() const { return _countryRoutes; }
  const std::shared_ptr<YandexProviderConfig>& Yandex() const { return _yandex; }
  const std::shared_ptr<EngineCloudProviderConfig>& EngineCloud() const { return _engineCloud; }

  // The first route whose code is "*" or equals the trimmed code ignoring case; `DefaultProvider` for an
  // empty code, an empty table or no match.
  ECdnProvider ResolveProvider(std::string_view countryCode) const;

  // <AppDataPath>/settings/cdn_routing.json with the hosts of the sdk settings in use.
  static std::shared_ptr<CdnRoutingSettings> Load();
  // A missing file gives the defaults with a warning, a malformed one the defaults with an error naming
  // it; a route without a known provider is skipped with a warning.
  static std::shared_ptr<CdnRoutingSettings> LoadFrom(const std::string& path, const sdk::SdkSettings& sdk);
};
