#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Event.h"

// The stages of the rat race runs: the player against a fresh set of bots, the finish order and the
// standings in the save, and the move to the next stage. Every event carries the event id.
class IRatRaceStageController {
 public:
  virtual ~IRatRaceStageController() = default;
  // Points or standings changed, or a new stage began.
  virtual engine::Event<const std::string&>& OnStageProgressChanged() = 0;
  // The player has just reached the stage goal.
  virtual engine::Event<const std::string&>& OnStageCompleted() = 0;
  // A following stage (or the same one again) has just begun after AdvanceStage.
  virtual engine::Event<const std::string&>& OnStageRestarted() = 0;
  // Replaces the run's stage with a fresh one; a missing event row or stage keeps the old one.
  virtual void CreateStage(const std::string& eventId, const std::string& stageId) = 0;
  virtual void StartStageTracking(const std::string& eventId) = 0;
  virtual void StopStageTracking(const std::string& eventId) = 0;
  // Stops the player's tracker and deletes the stage's bots.
  virtual void ClearCurrentStage(const std::string& eventId) = 0;
  virtual bool IsStageCompleted(const std::string& eventId) = 0;
  virtual void AdvanceStage(const std::string& eventId) = 0;
  // Places count from 1; none while unranked.
  virtual std::optional<std::int32_t> GetBotPlace(const std::string& eventId, const std::string& botId) = 0;
  virtual std::optional<std::int32_t> GetPlayerPlace(const std::string& eventId) = 0;
};
