#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"

// Creates, drives, reads and removes the bots of the live-ops events. Each enabled bot gains on its own
// clock and catches up toward a share of the player's points when the player scores.
class IBotsController {
 public:
  virtual ~IBotsController() = default;
  // A bot's TotalPoints changed. Handlers must not create or remove bots.
  virtual engine::Event<const std::string&>& OnBotPointsChanged() = 0;
  // Once after a pass in which any bot's points changed.
  virtual engine::Event<>& OnBotsBatchUpdated() = 0;
  // The new bot's id, stored disabled; nothing when its group has no rows.
  virtual std::optional<std::string> CreateBot(const std::string& eventId, const std::string& groupId,
                                               std::int32_t goalProgress,
                                               const std::vector<std::string>* nameExceptions,
                                               const std::vector<std::string>* avatarExceptions) = 0;
  virtual void RemoveBot(const std::string& botId) = 0;
  virtual void SetBotUpdatesEnabled(const std::string& botId, bool enabled) = 0;
  // The catch-up pass of the event's enabled bots; playerProgress is the player's total after the gain.
  virtual void ProcessPlayerProgress(const std::string& eventId, std::int32_t playerProgress) = 0;
  virtual std::int32_t GetBotPoints(const std::string& botId) const = 0;
  virtual std::string GetBotIconPath(const std::string& botId) const = 0;
  virtual std::string GetBotNicknameKey(const std::string& botId) const = 0;
};
