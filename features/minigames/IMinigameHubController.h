#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/playevents/EMinigameType.h"
#include "engine/Event.h"
#include "engine/rx/Observable.h"
#include "features/minigames/IMinigameController.h"
#include "features/minigames/MinigameEndedEventData.h"

// The one entry to the ticket-paid mini-games: opens a game by its type once its content is ready, charges
// one ticket per played attempt, grants its reward and republishes each attempt's start and result.
class IMinigameHubController {
 public:
  virtual ~IMinigameHubController() = default;
  // The active game has left its location and the board is focused again.
  virtual engine::Event<>& OnLeaved() = 0;
  // Each attempt's record after the ticket and the reward were handled.
  virtual engine::rx::Observable<MinigameEndedEventData> Ended() = 0;
  virtual engine::rx::Observable<EMinigameType> Begun() = 0;
  virtual const std::vector<EMinigameType>& ConnectedMinigames() const = 0;
  // At least one hub ticket is held.
  virtual bool CanStart() const = 0;
  // The active game's type; none while no game is active.
  virtual std::optional<EMinigameType> CurrentMinigame() const = 0;
  // The menu view is loaded and its menu open; the HUD keeps its tile panel hidden meanwhile.
  virtual bool IsMenuOpen() const = 0;
  // Opens the menu once the mini-games' content is ready, as a press of the hub's HUD widget does.
  virtual void OpenMenu() = 0;
  // Charges one ticket and grants the record's reward at once; the granted list, or none without a reward.
  virtual std::optional<RewardNodeList> ForceEnd(const MinigameEndedEventData& eventData) = 0;
  // Makes the mini-game's content ready and opens it; `from` names the source ("Map", "Menu", "Cheat"); a
  // free open adds the ticket it will spend.
  virtual void Open(EMinigameType minigameType, std::string_view from, bool isFree) = 0;
  virtual void Retry() = 0;
  virtual void Close() = 0;
  // Once per ended attempt, with the game's analytics details.
  virtual engine::Event<const MinigamesDetails&>& OnMinigamesResultReady() = 0;
  // The connected game of a type, for the developer commands that play it; none when it is not connected.
  virtual std::shared_ptr<IMinigameController> Controller(EMinigameType type) const {
    static_cast<void>(type);
    return nullptr;
  }
};
