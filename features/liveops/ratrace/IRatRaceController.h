#pragma once

#include <string>

#include "engine/Event.h"

// The life of every rat race run: created when the calendar starts its event, started or resumed by the
// player, completed when the event ends, closed by the completion window. Every event carries the event id.
class IRatRaceController {
 public:
  virtual ~IRatRaceController() = default;
  // A run waits for the player.
  virtual engine::Event<const std::string&>& OnEventReadyToStart() = 0;
  // StartOrResumeEvent found the run not started.
  virtual engine::Event<const std::string&>& OnEventStarted() = 0;
  // Every StartOrResumeEvent.
  virtual engine::Event<const std::string&>& OnEventResumed() = 0;
  virtual engine::Event<const std::string&>& OnStageCompleted() = 0;
  // A run has become Completed (and, at load, each Completed run that stays).
  virtual engine::Event<const std::string&>& OnEventReadyToComplete() = 0;
  virtual engine::Event<const std::string&>& OnEndedWindowRequested() = 0;
  // A Completed run was closed, or a run of an earlier period was finished.
  virtual engine::Event<const std::string&>& OnEventCompleted() = 0;
  // A run left the save, for any reason.
  virtual engine::Event<const std::string&>& OnEventRemoved() = 0;
  virtual void StartOrResumeEvent(const std::string& eventId) = 0;
  // Clears the ended-window mark and closes a Completed run.
  virtual void CompleteEvent(const std::string& eventId) = 0;
  virtual void AdvanceStage(const std::string& eventId) = 0;
  virtual void AdvancePersonalMilestone(const std::string& eventId) = 0;
};
