#pragma once

#include <string>

#include "content/cdn/ECdnProvider.h"

// Rewrites a content URL baked for one network to the network in force.
class ICdnUrlRouter {
 public:
  virtual ~ICdnUrlRouter() = default;
  // The URL to request: rebuilt for `targetProvider` when it belongs to another known network, else as
  // given (a local or built-in path passes through).
  virtual std::string Convert(const std::string& bakedUrl, ECdnProvider targetProvider) = 0;
};
