/*
 * Picks the base URL for a server time request and joins it to the path through MetaUrlBuilder.
 */
#include "backend/ServerTimeEndpoint.h"

#include "backend/MetaUrlBuilder.h"
#include "engine/text/Text.h"

bool ServerTimeEndpoint::TryBuildUrl(std::string_view path, std::string& url) const {
  return MetaUrlBuilder::TryBuildUrl(ResolveBaseUrl(_settings->BaseUrl(), _session->MetaUrl()), path, url);
}

std::optional<std::string> ServerTimeEndpoint::ResolveBaseUrl(
    const std::optional<std::string>& settingsBaseUrl, const std::optional<std::string>& sessionMetaUrl) {
  // Trim serves the blank test only; a value with spaces around it is returned as it stands.
  if (settingsBaseUrl && !engine::text::Trim(*settingsBaseUrl).empty()) return settingsBaseUrl;
  return sessionMetaUrl;
}
