/*
 * Joins the generic save layer, which owns the model, with the interface the task code uses.
 * Getters read through Read and setters write through Edit, so both cope with a null model.
 */
#pragma once

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "goals/dailies/IDailyStorage.h"
#include "playerdata/AbstractPlayerDataStorage.h"

// Holds and persists the pass quests' save.
class DailyStorage final : public AbstractPlayerDataStorage<DailyModel>, public IDailyStorage {
 public:
  using Interfaces = engine::di::Implements<IDailyStorage, IPlayerDataStorage, engine::IDisposable>;

  // Gives the storage a default model from the start, before anything is loaded.
  DailyStorage() { Model = std::make_shared<DailyModel>(); }

  // The base name is needed: an unqualified call would run this override again without end.
  engine::Event<>& OnModelUpdated() override { return AbstractPlayerDataStorage::OnModelUpdated(); }
  // Returns a reference into the model, not a snapshot. Copy the list before calling a setter that
  // replaces it if the old entries are still needed.
  const std::vector<DailyData>& Dailies() const override { return Read().DailiesData; }
  const std::vector<DailyData>& Weeklies() const override { return Read().WeekliesData; }
  const std::vector<DailyData>& Seasonals() const override { return Read().SeasonalsData; }
  engine::DateTime LastResetTime() const override { return Read().LastResetTime; }
  engine::DateTime LastWeeklyResetTime() const override { return Read().LastWeeklyResetTime; }
  std::string CurrentEventId() const override { return Read().CurrentEventId; }
  void SetDailiesData(std::vector<DailyData> list) override;
  void SetWeekliesData(std::vector<DailyData> list) override;
  void SetSeasonalsData(std::vector<DailyData> list) override;
  void SetLastResetTime(engine::DateTime time) override;
  void SetLastWeeklyResetTime(engine::DateTime time) override;
  void SetCurrentEventId(std::string eventId) override;
  void UpdateDailyData(const Daily& daily) override;
  void UpdateWeeklyData(const Daily& daily) override;

 private:
  const DailyModel& Read() const;
  DailyModel& Edit();
  void Update(std::vector<DailyData>& list, const Daily& daily);
};
