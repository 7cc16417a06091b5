/*
 * Splits this network's URLs into badge and file and joins them again. The two directions must
 * stay mirror images, since the router parses with one network and builds with another.
 */
#include "content/cdn/EngineCloudCdnProvider.h"

std::optional<CdnAssetLocation> EngineCloudCdnProvider::TryParse(std::string_view url) const {
  const std::string& prefix = _config->UrlPrefix;
  if (url.empty() || prefix.empty() || !url.starts_with(prefix)) return std::nullopt;
  const std::string_view rest = url.substr(prefix.size());
  if (!rest.starts_with(BadgeToken)) return std::nullopt;
  // Searching past the badge token keeps its closing slash from doubling as the file token's
  // opening one.
  const std::size_t found = rest.find(FileToken, BadgeToken.size());
  if (found == std::string_view::npos || found == BadgeToken.size()) return std::nullopt;
  const std::string_view badge = rest.substr(BadgeToken.size(), found - BadgeToken.size());
  // Dropping leading slashes makes "?path=/a/b" and "?path=a/b" the same location.
  std::string_view file = rest.substr(found + FileToken.size());
  while (!file.empty() && file.front() == '/') file.remove_prefix(1);
  if (badge.find('/') != std::string_view::npos || file.empty()) return std::nullopt;
  return CdnAssetLocation{std::string(badge), std::string(file)};
}

std::string EngineCloudCdnProvider::BuildUrl(const CdnAssetLocation& location) const {
  const std::string& prefix = _config->UrlPrefix;
  if (prefix.empty()) return {};
  std::string url;
  url.reserve(prefix.size() + BadgeToken.size() + location.Badge.size() + FileToken.size() + location.File.size());
  url.append(prefix).append(BadgeToken).append(location.Badge).append(FileToken).append(location.File);
  return url;
}
