#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Log.h"
#include "engine/di/Deps.h"
#include "features/raids/IReviveScreenController.h"

// Least form until ReviveScreenController exists. No revive is sold: it logs the unit it would offer.
class ReviveScreenControllerLeastForm final : public IReviveScreenController {
 public:
  using Interfaces = engine::di::Implements<IReviveScreenController>;
  void Show(std::int32_t id, std::function<void()>) override {
    engine::Log::Info("[ReviveScreenController] No revive screen yet for unit " + std::to_string(id));
  }
};
