#pragma once

#include "engine/di/Deps.h"
#include "features/raids/IRaidActionButtonsController.h"

// Least form until RaidActionButtonsController exists. The side buttons stay unwired: nothing is attached,
// offered or refreshed.
class RaidActionButtonsLeastForm final : public IRaidActionButtonsController {
 public:
  using Interfaces = engine::di::Implements<IRaidActionButtonsController>;
  void Activate() override {}
  void Deactivate() override {}
  void UpdateAllButtons() override {}
};
