#pragma once

namespace engine::di {
class Container;
}

// The cloud platform's part of the analytics: its state controller, made when the container starts so that
// it forwards logged exceptions from the start, then its analytics provider.
class CloudAnalyticsInstaller {
 public:
  static void Install(engine::di::Container& container);
};
