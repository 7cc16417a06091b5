#pragma once

#include <string>
#include <string_view>

// The meta server's URL for a time endpoint path.
class IServerTimeEndpoint {
 public:
  virtual ~IServerTimeEndpoint() = default;
  virtual bool TryBuildUrl(std::string_view path, std::string& url) const = 0;
};
