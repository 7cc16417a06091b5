#pragma once

#include <memory>

#include "economy/presentation/ResultViewData.h"
#include "engine/Event.h"
#include "engine/task/TaskFwd.h"
#include "fight/FightEncounterData.h"

// The popup the fight intro shows the enemy with: the fights' reward popup with its encounter body.
class IFightEncounterPopup {
 public:
  virtual ~IFightEncounterPopup() = default;
  // Clicks of the close button; a popup without one has an event that never fires.
  virtual engine::Event<>& CloseClicked() = 0;
  // Hides both the close and the continue button.
  virtual void HideButtons() = 0;
  // Shows the encounter under the titles and colours of `viewData`, not forced; ends when shown.
  virtual engine::Task<> ShowEncounter(std::shared_ptr<const FightEncounterData> encounter, ResultViewData viewData) = 0;
  virtual engine::Task<> Hide() = 0;
  // Loads what the encounter is drawn with, ahead of the first show.
  virtual engine::Task<> PrewarmAsync() = 0;
};

// Loads the encounter popup on first request and keeps it; none when its view cannot be loaded.
class IFightEncounterPopupProvider {
 public:
  virtual ~IFightEncounterPopupProvider() = default;
  virtual engine::Task<IFightEncounterPopup*> GetEncounterAsync() = 0;
};
