/*
 * Holds the process-wide offline switch, set at start-up by Configure and read before each request
 * goes out, and judges whether a URL is too insecure for this build.
 */
#include "sdk/http/Network.h"

#include <atomic>

#include "engine/Application.h"
#include "sdk/core/SdkLog.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/http/Uri.h"

namespace sdk::http {

namespace {
std::atomic<bool> g_offline{false};
}

void Network::SetOffline(bool offline) {
  g_offline.store(offline, std::memory_order_release);
}

bool Network::IsOffline() {
  return g_offline.load(std::memory_order_acquire);
}

void Network::Configure(const SdkSettings& settings, bool launchOffline) {
  const bool offline = launchOffline || settings.GetBool("http.offline", false);
  SetOffline(offline);
  if (offline) SdkLog("Http").Info("offline: requests fail without reaching the network");
}

bool Network::IsRefusedAsInsecure(std::string_view url) {
  const auto uri = ParseAbsoluteUri(url);
  if (!uri || (uri->scheme != "http" && uri->scheme != "ws")) return false;
  return !engine::Application::IsDevelopmentBuild() && !IsLoopbackHost(uri->host);
}

}  // namespace sdk::http
