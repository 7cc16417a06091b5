#pragma once

#include <string_view>

// The boot's flight recorder: one breadcrumb per start-up step. Never throws.
class StartupBlackBox {
 public:
  static void Record(std::string_view stage, std::string_view detail = {});
};
