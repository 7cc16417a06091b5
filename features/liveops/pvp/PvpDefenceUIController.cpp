/*
 * Takes the player into the defence squad set-up and back out with the squad stored. Whether a
 * set-up is open is known to the entrance alone: both methods ask it and keep no flag here, so
 * there is no second state to hold in step.
 */
#include "features/liveops/pvp/PvpDefenceUIController.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "features/liveops/pvp/EPvpScreenTab.h"
#include "fight/FightData.h"
#include "fight/IAllySelectionController.h"
#include "fight/IFightSetUpEntrance.h"
#include "fight/IFightSquad.h"
#include "fight/IFightSquadRouter.h"

PvpDefenceUIController::PvpDefenceUIController(std::shared_ptr<IFightSetUpEntrance> entrance,
                                               std::shared_ptr<IAllySelectionController> selection,
                                               std::shared_ptr<IFightSquadRouter> squads,
                                               engine::di::Lazy<IPvpScreenUIController> screen)
    : _entrance(std::move(entrance)),
      _selection(std::move(selection)),
      _squads(std::move(squads)),
      _screen(std::move(screen)) {}

bool PvpDefenceUIController::Open() {
  // Tested apart from CanEnterSetUp so that the log tells the two refusals apart; neither changes
  // anything.
  if (_entrance->IsSetUpOpen()) {
    engine::Log::Warning("[PvpDefenceUIController] The defence set-up is open already.");
    return false;
  }
  if (!_entrance->CanEnterSetUp()) {
    engine::Log::Warning("[PvpDefenceUIController] The defence set-up cannot be opened now.");
    return false;
  }
  FightData setUp;
  // The same fight type selects the store in RequestSaveAndExit, so the two must change together.
  setUp.mobData.type = EFightType::PvpDefence;
  setUp.MechanicName = EMechanicName::PvpEvent;
  _entrance->EnterSetUp(std::move(setUp));
  return true;
}

void PvpDefenceUIController::RequestSaveAndExit() {
  if (!_entrance->IsSetUpOpen()) {
    engine::Log::Warning("[PvpDefenceUIController] No defence set-up is open; nothing is saved.");
    return;
  }
  // A copy: leaving the set-up resets the selection.
  const std::vector<std::int32_t> squad = _selection->SelectedIds();
  // Saved before the set-up is left and the screen opened, so the screen finds the new squad. The
  // selection is stored as it is, even when empty.
  _squads->Get(EFightType::PvpDefence).Save(squad);
  _entrance->LeaveSetUp(squad);
  engine::Log::Info("[PvpDefenceUIController] The defence squad of " + std::to_string(squad.size()) +
                    " is saved.");
  _screen.Value()->Open(EPvpScreenTab::Fight);
}
