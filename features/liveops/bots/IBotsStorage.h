#pragma once

#include <map>
#include <string>

#include "features/liveops/bots/Bot.h"

// The shared store of every event's bots. AllBots is the live map: do not add or remove bots while
// walking it.
class IBotsStorage {
 public:
  virtual ~IBotsStorage() = default;
  virtual const std::map<std::string, Bot>& AllBots() const = 0;
  // Stores or replaces the bot under its id and saves.
  virtual void Add(const Bot& bot) = 0;
  // The stored bot, to change in place (then SaveBots); null when absent.
  virtual Bot* Find(const std::string& botId) = 0;
  virtual bool TryGet(const std::string& botId, Bot& bot) const = 0;
  virtual void SetEnabled(const std::string& botId, bool value) = 0;
  virtual void Remove(const std::string& botId) = 0;
  // Saves after bots were changed in place.
  virtual void SaveBots() = 0;
};
