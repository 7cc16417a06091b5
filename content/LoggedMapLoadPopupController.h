#pragma once

#include <cstdint>

#include <fmt/format.h>

#include "content/IMapLoadPopupController.h"
#include "engine/Log.h"

// Least form until MapLoadPopupController exists. The popup is a log line while the district's content loads.
class LoggedMapLoadPopupController final : public IMapLoadPopupController {
 public:
  void Show(std::int32_t mapId) override {
    engine::Log::Info(fmt::format("[MapLoadPopup] Loading the content of district {0}", mapId));
  }
  void Hide() override { engine::Log::Info("[MapLoadPopup] Closed"); }
};
