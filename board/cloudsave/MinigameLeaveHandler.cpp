/*
 * Passes the hub's leave event on as a save request, subscribing at construction; without a hub it
 * requests nothing.
 */
#include "board/cloudsave/MinigameLeaveHandler.h"

#include <utility>

#include "features/minigames/IMinigameHubController.h"

MinigameLeaveHandler::MinigameLeaveHandler(std::shared_ptr<IMinigameHubController> minigameHubController)
    : minigameHubController(std::move(minigameHubController)) {
  // The parameter hides the member of the same name and has been moved from, so this-> is needed
  // to reach the stored pointer.
  if (this->minigameHubController)
    this->minigameHubController->OnLeaved().Subscribe(this, &MinigameLeaveHandler::OnMinigameLeaved);
}

MinigameLeaveHandler::~MinigameLeaveHandler() { Dispose(); }

void MinigameLeaveHandler::OnMinigameLeaved() { _onSaveTriggered.Raise(EMetaSavePriority::Immediate); }

void MinigameLeaveHandler::Dispose() {
  _onSaveTriggered.Clear();
  if (minigameHubController)
    minigameHubController->OnLeaved().Unsubscribe(this, &MinigameLeaveHandler::OnMinigameLeaved);
}
