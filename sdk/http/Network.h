#pragma once

#include <string_view>

namespace sdk {
class SdkSettings;
}

namespace sdk::http {

// Whether the game may use the network. Thread-safe.
class Network {
 public:
  // The offline switch: on, every request of the real client ends at once as a ConnectionError and
  // IsReachable answers false.
  static void SetOffline(bool offline);
  static bool IsOffline();
  static bool IsReachable() { return !IsOffline(); }
  // Start-up: offline when `launchOffline` (the --offline option) or the setting "http.offline" says so.
  static void Configure(const SdkSettings& settings, bool launchOffline);

  // Whether this build refuses the URL as insecure: http and ws outside development builds, unless they
  // go to this machine (so the local fake servers work everywhere). Other URLs are not judged here.
  static bool IsRefusedAsInsecure(std::string_view url);
};

}  // namespace sdk::http
