/*
 * Reads and changes the saved league run. Getters answer with empty or zero values while no model
 * exists and do not create one; the changing methods go through Ensure, which does, and then call
 * InvokeOnChange to report the change.
 */
#include "features/streetking/StreetKingEventStorage.h"

#include <memory>
#include <utility>

StreetKingEventModel& StreetKingEventStorage::Ensure() {
  if (!Model) Model = std::make_shared<StreetKingEventModel>();
  return *Model;
}

std::string StreetKingEventStorage::ActiveEventId() const { return Model ? Model->ActiveEventId : std::string(); }

std::vector<std::string> StreetKingEventStorage::BotIds() const {
  return Model ? Model->BotIds : std::vector<std::string>();
}

std::int32_t StreetKingEventStorage::RunPoints() const { return Model ? Model->RunPoints : 0; }

std::int32_t StreetKingEventStorage::PointsThisFight() const { return Model ? Model->PointsThisFight : 0; }

void StreetKingEventStorage::StartRun(const std::string& eventId) {
  StreetKingEventModel& model = Ensure();
  model.ActiveEventId = eventId;
  model.BotIds.clear();
  model.RunPoints = 0;
  model.PointsThisFight = 0;
  InvokeOnChange();
}

void StreetKingEventStorage::SetBotIds(std::vector<std::string> botIds) {
  // Replaces the whole list instead of appending to it.
  Ensure().BotIds = std::move(botIds);
  InvokeOnChange();
}

void StreetKingEventStorage::AddPoints(std::int32_t points) {
  StreetKingEventModel& model = Ensure();
  // Both counters grow together but are reset apart: after 5 points, a new intro and 2 more, the
  // run holds 7 and the fight 2.
  model.RunPoints += points;
  model.PointsThisFight += points;
  InvokeOnChange();
}

void StreetKingEventStorage::ResetPointsThisFight() {
  StreetKingEventModel& model = Ensure();
  // Intros also begin when nothing was scored, and this return spares those a needless change
  // notice.
  if (model.PointsThisFight == 0) return;
  model.PointsThisFight = 0;
  InvokeOnChange();
}

void StreetKingEventStorage::Clear() {
  // The model object stays and only its fields are emptied; an empty ActiveEventId is what marks
  // the absence of a run.
  StreetKingEventModel& model = Ensure();
  model.ActiveEventId.clear();
  model.BotIds.clear();
  model.RunPoints = 0;
  model.PointsThisFight = 0;
  InvokeOnChange();
}
