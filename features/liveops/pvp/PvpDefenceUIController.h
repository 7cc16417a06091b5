#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "features/liveops/pvp/IPvpControllers.h"
#include "fight/IAllySelectionController.h"
#include "fight/IFightSetUpEntrance.h"
#include "fight/IFightSquadRouter.h"
#include "fight/IPvpDefenceUIController.h"

// The PvP defence set-up: the PvP screen's defence button opens the fight scene's squad picker for the
// defence squad, and the set-up's save-and-exit stores the arranged squad as the PvP defence, gives the board
// back and opens the PvP screen again on its Fight tab, where the defence power reads the new squad.
class PvpDefenceUIController final : public IPvpDefenceUIController {
 public:
  using Inject = engine::di::Deps<IFightSetUpEntrance, IAllySelectionController, IFightSquadRouter,
                                  engine::di::Lazy<IPvpScreenUIController>>;
  using Interfaces = engine::di::Implements<IPvpDefenceUIController>;

  PvpDefenceUIController(std::shared_ptr<IFightSetUpEntrance> entrance,
                         std::shared_ptr<IAllySelectionController> selection,
                         std::shared_ptr<IFightSquadRouter> squads, engine::di::Lazy<IPvpScreenUIController> screen);

  // Opens the set-up; false (logged) while one is open or when the game cannot leave the board now.
  bool Open();
  void RequestSaveAndExit() override;

 private:
  std::shared_ptr<IFightSetUpEntrance> _entrance;
  std::shared_ptr<IAllySelectionController> _selection;
  std::shared_ptr<IFightSquadRouter> _squads;
  engine::di::Lazy<IPvpScreenUIController> _screen;
};
