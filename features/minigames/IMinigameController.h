#pragma once

#include <optional>
#include <string>

#include "core/playevents/EMinigameType.h"
#include "engine/rx/Observable.h"
#include "features/minigames/MinigameEndedEventData.h"

// One mini-game as the hub drives it: set up before every attempt, opened, restarted and closed, with
// streams for each attempt's start and result and for having left its location.
class IMinigameController {
 public:
  virtual ~IMinigameController() = default;
  // The game's own type on each attempt started.
  virtual engine::rx::Observable<EMinigameType> Begun() = 0;
  // Once the game has closed and left its location.
  virtual engine::rx::Observable<engine::rx::Unit> Leaved() = 0;
  // One record per decided attempt, with FinalRewards left empty.
  virtual engine::rx::Observable<MinigameEndedEventData> Ended() = 0;
  virtual EMinigameType Minigame() const = 0;
  virtual void Open() = 0;
  virtual void RestartGame() = 0;
  virtual void Close() = 0;
  // Present (even empty) when the ending attempt's prize was already granted through the hub's ForceEnd.
  virtual std::optional<RewardNodeList> AlreadyDepositedPrize() const = 0;
  // Called before every Open and RestartGame: the language's name, fresh details with their source and a
  // translated lose title.
  virtual void Setup(const std::string& language, const MinigamesDetails& details, const std::string& loseText) = 0;
};
