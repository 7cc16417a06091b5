#pragma once

#include <memory>

#include "board/granny/GrannyWindow.h"
#include "board/granny/IGrannyWindowController.h"
#include "content/IDemandLoader.h"
#include "core/IPlayerStatsStorage.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "ui/IViewProvider.h"

// Shows the granny's window from her feature content, loaded on first use and kept; its close returns the
// HUD to the board and its throw asks the HUD for the roll.
class GrannyWindowController final : public IGrannyWindowController,
                                     public std::enable_shared_from_this<GrannyWindowController> {
 public:
  static constexpr const char* GrannyLabel = "feature_granny";

  using Inject = engine::di::Deps<IViewProvider, engine::di::Optional<IPlayerStatsStorage>, IDemandLoader>;
  using Interfaces = engine::di::Implements<IGrannyWindowController>;

  GrannyWindowController(std::shared_ptr<IViewProvider> viewProvider,
                         std::shared_ptr<IPlayerStatsStorage> playerStats,
                         std::shared_ptr<IDemandLoader> demandLoader);

  // The first show of a player opens the tooltip too (and records that it was shown).
  engine::Task<> ShowAsync() override;
  void Hide() override;

 private:
  static engine::Task<> OpenAsync(std::shared_ptr<GrannyWindowController> self);
  void OnThrowDiceRequested();
  void OnClosed();

  std::shared_ptr<IViewProvider> _viewProvider;
  std::shared_ptr<IPlayerStatsStorage> _playerStats;
  std::shared_ptr<IDemandLoader> _demandLoader;
  engine::Ref<GrannyWindow> _view;
};
