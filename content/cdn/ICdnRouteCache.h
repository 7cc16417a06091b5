#pragma once

#include <optional>
#include <string>

#include "content/cdn/ECdnProvider.h"

// The route decision remembered across runs of the app.
class ICdnRouteCache {
 public:
  virtual ~ICdnRouteCache() = default;
  virtual std::optional<std::string> LoadCountryCode() = 0;
  virtual std::optional<ECdnProvider> LoadProvider() = 0;
  virtual void SaveCountryCode(const std::string& countryCode) = 0;
  virtual void SaveProvider(ECdnProvider provider) = 0;
};
