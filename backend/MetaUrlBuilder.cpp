/*
 * Rebuilds a request URL from the parsed parts of a base URL; the output is cleared first, so a
 * false return leaves it empty.
 */
#include "backend/MetaUrlBuilder.h"

#include "engine/Application.h"
#include "engine/text/Text.h"
#include "sdk/http/Uri.h"

bool MetaUrlBuilder::TryBuildUrl(const std::optional<std::string>& baseUrl, std::string_view path,
                                 std::string& url) {
  url.clear();
  if (!baseUrl) return false;
  const std::string trimmed = engine::text::Trim(*baseUrl);
  if (trimmed.empty()) return false;
  const auto uri = sdk::http::ParseAbsoluteUri(trimmed);
  if (!uri || uri->host.empty()) return false;
  const bool plain = uri->scheme == SchemeWs || uri->scheme == SchemeHttp;
  if (plain && !engine::Application::IsDevelopmentBuild() && !sdk::http::IsLoopbackHost(uri->host))
    return false;
  const std::string scheme = plain ? SchemeHttp : SchemeHttps;
  std::string port;
  // The default comes from the base's own scheme: https with port 8443 keeps it, https with 443
  // written out loses it.
  if (uri->explicitPort && uri->port != sdk::http::DefaultPort(uri->scheme))
    port = ":" + std::to_string(uri->port);
  // The path is appended as it is, so it has to bring its own leading slash.
  url = scheme + SchemeSeparator + uri->host + port + std::string(path);
  return true;
}
