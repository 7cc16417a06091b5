#pragma once

#include <map>
#include <memory>

#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "features/raids/RaidStageScreenContracts.h"

namespace engine {
class GameObject;
}

// Least form until RaidScreenController exists. Builds the stage screens from their templates on a canvas of
// its own at the first request and opens, closes and reports them by type; the launch screen is not among
// them.
class RaidStageScreensLeastForm final : public IRaidScreenController {
 public:
  using Interfaces = engine::di::Implements<IRaidScreenController>;
  ~RaidStageScreensLeastForm() override;

  engine::Event<ERaidScreenType>& OnScreenClosed() override { return _onScreenClosed; }
  bool IsReady() const override;
  bool HasOpenScreens() const override;
  engine::Ref<EndRaidFightScreen> EndFightScreen() const override;
  engine::Ref<engine::Transform> RaidUiRoot() const override;
  engine::Task<> ShowScreenAndWaitClose(ERaidScreenType type) override;
  void ShowScreen(ERaidScreenType type) override;
  void CloseScreen(ERaidScreenType type) override;
  engine::Ref<UIScreen> FindScreen(ERaidScreenType type) const override;
  void ResetScreens() override;

 private:
  void EnsureBuilt() const;

  mutable engine::Ref<engine::GameObject> _root;
  mutable engine::Ref<EndRaidFightScreen> _endFight;
  mutable std::map<ERaidScreenType, engine::Ref<UIScreen>> _screens;
  std::map<ERaidScreenType, bool> _openScreens;
  engine::Event<ERaidScreenType> _onScreenClosed;
};
