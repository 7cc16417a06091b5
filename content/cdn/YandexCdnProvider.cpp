/*
 * Converts between a full file URL and its badge and file parts, with the configured prefix as the
 * common root.
 */
#include "content/cdn/YandexCdnProvider.h"

std::optional<CdnAssetLocation> YandexCdnProvider::TryParse(std::string_view url) const {
  const std::string& prefix = _config->UrlPrefix;
  if (url.empty() || prefix.empty() || !url.starts_with(prefix)) return std::nullopt;
  const std::string_view rest = url.substr(prefix.size());
  // The slash test keeps a prefix ending in "/p" from matching a URL that goes on as "/pq/".
  if (rest.size() < 2 || rest.front() != '/') return std::nullopt;
  // Splits at the first slash after the badge: "/b1/x/y" gives "b1" and "x/y".
  const std::size_t slash = rest.find('/', 1);
  if (slash == std::string_view::npos || slash == rest.size() - 1) return std::nullopt;
  return CdnAssetLocation{std::string(rest.substr(1, slash - 1)), std::string(rest.substr(slash + 1))};
}

std::string YandexCdnProvider::BuildUrl(const CdnAssetLocation& location) const {
  const std::string& prefix = _config->UrlPrefix;
  if (prefix.empty()) return {};
  std::string url;
  url.reserve(prefix.size() + location.Badge.size() + location.File.size() + 2);
  url.append(prefix).append("/").append(location.Badge).append("/").append(location.File);
  return url;
}
