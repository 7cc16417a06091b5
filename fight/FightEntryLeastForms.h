#pragma once

#include <cstdint>
#include <functional>
#include <memory>

// The services of the injection, complete here, since the container names them by type.
#include "characters/IDromaksStorage.h"
#include "content/IRemoteAssetsManager.h"
#include "engine/di/Deps.h"
#include "engine/task/TaskFwd.h"
#include "fight/IAllySelectionController.h"
#include "fight/IFightBeginController.h"
#include "fight/IFightUIController.h"

// Least form until FightBeginController exists. There is no intro to show: it is ready at once, and played it
// opens the fight scene straight away.
class FightIntroLeastForm final : public IFightBeginController {
 public:
  engine::Task<> PrewarmIntroAsync() override;
  void PlayIntro(const FightData& fight, std::function<void()> loadFightScene) override;
};

// Least form until FightUIController exists. The fight HUD is always ready, and shown it stands in for the
// fight screen's start: a squad left empty is filled from the roster in roster order up to the team size, and
// the fight starts once the fighters' content group is loaded. Hidden before that, the start is dropped.
class FightUILeastForm final : public IFightUIController {
 public:
  static constexpr const char* FightersLabel = "fighters_common";

  using Inject = engine::di::Deps<engine::di::Optional<IDromaksStorage>, engine::di::Optional<IAllySelectionController>,
                                  engine::di::Optional<IRemoteAssetsManager>>;
  FightUILeastForm(std::shared_ptr<IDromaksStorage> dromaksStorage,
                   std::shared_ptr<IAllySelectionController> selectionController,
                   std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager);

  void Show() override;
  void Hide() override;
  bool IsReady() const override { return true; }

  // Fills an empty selection from the roster's own cards, in roster order, up to the selection's team size.
  static void FillEmptySelection(IAllySelectionController& selection, const IDromaksStorage& roster);

 private:
  static engine::Task<> StartWhenReadyAsync(std::shared_ptr<IDromaksStorage> roster,
                                            std::shared_ptr<IAllySelectionController> selection,
                                            std::shared_ptr<IRemoteAssetsManager> assets,
                                            std::shared_ptr<std::int32_t> shown, std::int32_t generation);

  std::shared_ptr<IDromaksStorage> _dromaksStorage;
  std::shared_ptr<IAllySelectionController> _selectionController;
  std::shared_ptr<IRemoteAssetsManager> _remoteAssetsManager;
  // Counts the shows and hides, so a start waiting from an earlier show is dropped.
  std::shared_ptr<std::int32_t> _shown = std::make_shared<std::int32_t>(0);
};
