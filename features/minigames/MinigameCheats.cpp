/*
 * Registers one console command that turns a typed name into an EMinigameType and asks the hub,
 * looked up when the command runs, to open that game. Each outcome comes back as the command's
 * reply text.
 */
#include "features/minigames/MinigameCheats.h"

#include "core/ServiceLocator.h"
#include "core/playevents/EMinigameType.h"
#include "engine/Enum.h"
#include "features/minigames/IMinigameHubController.h"

MinigameCheats::MinigameCheats(std::shared_ptr<engine::console::DebugConsole> console) {
  if (!console) return;
  console->Add("minigame_open", "Opens a mini-game (Lottery, ThimblesNoBid, ThimblesBid, FortuneWheel) with a free ticket",
               &MinigameCheats::Cmd_MinigameOpen, {{"type"}});
}

std::string MinigameCheats::Cmd_MinigameOpen(const std::string& type) {
  EMinigameType minigame = EMinigameType::Lottery;
  if (!engine::Enum::TryParse(type, minigame)) return "No mini-game " + type;
  ServiceLocator* locator = ServiceLocator::Instance();
  const auto hub = locator ? locator->Get<IMinigameHubController>() : nullptr;
  if (!hub) return "The mini-game hub is not there";
  // Open does not wait for the loader, so the reply below confirms the request, not an opened
  // game.
  hub->Open(minigame, "Cheat", true);
  return "Opening " + type;
}
