#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "content/cdn/ECdnProvider.h"

// A provider-neutral place of a content file: the badge naming the content release and the file path
// inside it (may hold "/").
struct CdnAssetLocation {
  std::string Badge;
  std::string File;

  friend bool operator==(const CdnAssetLocation&, const CdnAssetLocation&) = default;
};

// One content network's URL scheme.
class ICdnProvider {
 public:
  virtual ~ICdnProvider() = default;
  virtual ECdnProvider Provider() const = 0;
  // One capital letter shown to the player beside download sizes.
  virtual std::string DisplayCode() const = 0;
  // The address the reachability probe sends its HEAD request to: the URL prefix itself.
  virtual std::string HealthProbeUrl() const = 0;
  // The location of `url` when it belongs to this network.
  virtual std::optional<CdnAssetLocation> TryParse(std::string_view url) const = 0;
  // The URL of `location` on this network; empty when the network has no prefix.
  virtual std::string BuildUrl(const CdnAssetLocation& location) const = 0;
};
