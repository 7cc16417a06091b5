/*
 * Declares the handlers that keep the tasks of the common, weekly and seasonal periods. The base
 * class holds the list and the steps that work on it, and asks the concrete class through virtual
 * hooks which tasks can be drawn, how many, and where they are stored. The scheduled layer adds a
 * reset timer for the common and weekly periods; the seasonal handler follows the season's event
 * id instead. Initialize must come first, since the constructors load nothing and start no timer;
 * after it, a scheduled handler needs regular Tick calls to reset.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/MScheduler.h"
#include "engine/di/Deps.h"
#include "goals/dailies/IDailyDataProvider.h"
#include "goals/dailies/IDailyHandler.h"
#include "goals/dailies/IDailyStorage.h"

class IDromakPassDataProvider;
class IDromakPassSeasonDataProvider;
class IDailyLocalizationProvider;

// What the three periods share: the task list, its load, draw, completion check and save.
class DailyHandlerBase : public IDailyHandler {
 public:
  // The live list, not a copy: a reset, Add or Remove changes it, so a caller that loops while
  // claiming needs its own copy.
  const std::vector<DailyRef>& Dailies() const override { return _dailies; }
  void CheckCompletion() override;
  void Save() override;
  bool HasUnclaimed() const override;
  void Add(DailyRef daily) override;
  void Remove(const DailyRef& daily) override;

 protected:
  // All three are required: they are used without a null check.
  DailyHandlerBase(std::shared_ptr<IDailyStorage> storage, std::shared_ptr<IDailyDataProvider> dataProvider,
                   std::shared_ptr<IDromakPassDataProvider> passDataProvider)
      : _storage(std::move(storage)),
        _dataProvider(std::move(dataProvider)),
        _passDataProvider(std::move(passDataProvider)) {}

  virtual std::vector<DailyInfoData> AvailableInfos() const = 0;
  // How many tasks one draw adds at most. Kept unclaimed tasks do not count: with a limit of 3 and
  // 1 kept, the list can reach 4.
  virtual int Limit() const = 0;
  // Load walks this reference while it builds the tasks, so nothing in that loop may call Store.
  virtual const std::vector<DailyData>& Saved() const = 0;
  virtual void Store(std::vector<DailyData> list) = 0;
  virtual const char* NothingToDrawWarning() const = 0;

  // Stops every tracker and empties the list.
  void Clear();
  // Stops every tracker; completed tasks whose reward is not taken stay, carried over, and the rest go.
  void ClearKeepingUnclaimed();
  // Replaces the list without stopping its trackers, so Clear has to come first.
  void Load();
  // Draws up to the period's number of new tasks at random, none twice and none already held.
  void Generate();
  // Tells listeners that a task was drawn ("get") or finished ("complete"); the manager itself
  // reports the claim.
  void Report(const char* status, const std::string& dailyId);

  std::shared_ptr<IDailyStorage> _storage;
  std::shared_ptr<IDailyDataProvider> _dataProvider;
  std::shared_ptr<IDromakPassDataProvider> _passDataProvider;
  std::vector<DailyRef> _dailies;
};

// A period that resets a fixed number of seconds after its last reset.
class ScheduledDailyHandler : public DailyHandlerBase, public IScheduledDailyHandler {
 public:
  // Starts a new period now, as a due timer would: completed unclaimed tasks stay, the others are
  // replaced.
  void ForceReset() override { Reset(); }
  engine::TimeSpan TimeRemaining() const override;
  void Tick() override;
  void ForceResetIn(engine::TimeSpan span) override;

 protected:
  using DailyHandlerBase::DailyHandlerBase;

  // Start of the running period; compared with TimeManager's UTC time, so it must be UTC too.
  virtual engine::DateTime LastReset() const = 0;
  virtual void SetLastReset(engine::DateTime time) = 0;
  virtual int DurationSeconds() const = 0;

  // Starts the timer on what is left of the period; ResetIfNeeded must follow to deal with a
  // period that ended earlier.
  void SetUpScheduler();
  void ResetIfNeeded();
  void Reset();

  // Empty until the first SetUpScheduler, Reset or ForceResetIn; until then the time remaining is
  // zero and Tick does nothing.
  std::optional<MScheduler> _scheduler;
};

// The one period that can also schedule a reminder of its reset for when the app is in the
// background.
class CommonDailyHandler final : public ScheduledDailyHandler, public IBackgroundNotifiableDailyHandler {
 public:
  static constexpr std::int32_t NotificationId = 41002;

  using Inject = engine::di::Deps<IDailyStorage, IDailyDataProvider, IDromakPassDataProvider,
                                  engine::di::Optional<IDailyLocalizationProvider>>;
  using Interfaces = engine::di::Implements<IDailyHandler, IScheduledDailyHandler, IBackgroundNotifiableDailyHandler>;

  CommonDailyHandler(std::shared_ptr<IDailyStorage> storage, std::shared_ptr<IDailyDataProvider> dataProvider,
                     std::shared_ptr<IDromakPassDataProvider> passDataProvider,
                     std::shared_ptr<IDailyLocalizationProvider> localization)
      : ScheduledDailyHandler(std::move(storage), std::move(dataProvider), std::move(passDataProvider)),
        _localization(std::move(localization)) {}

  // The manager files the handler under this value and looks it up by a task's DailyType, so the
  // two must agree.
  EDailyType DailyType() const override { return EDailyType::Common; }
  int MechanicDetail() const override;
  void Initialize() override;
  void ScheduleResetNotification() override;

 protected:
  std::vector<DailyInfoData> AvailableInfos() const override { return _dataProvider->GetAvailableDailyInfos(); }
  int Limit() const override;
  const std::vector<DailyData>& Saved() const override { return _storage->Dailies(); }
  void Store(std::vector<DailyData> list) override { _storage->SetDailiesData(std::move(list)); }
  const char* NothingToDrawWarning() const override { return "[DailyManager] No daily quests available"; }
  engine::DateTime LastReset() const override { return _storage->LastResetTime(); }
  void SetLastReset(engine::DateTime time) override { _storage->SetLastResetTime(time); }
  int DurationSeconds() const override;

 private:
  // May be null; the reminder then has an empty text.
  std::shared_ptr<IDailyLocalizationProvider> _localization;
};

// Resets like the common period, with its own list, limit, duration and reset time, but has no
// reminder.
class WeeklyDailyHandler final : public ScheduledDailyHandler {
 public:
  using Inject = engine::di::Deps<IDailyStorage, IDailyDataProvider, IDromakPassDataProvider>;
  using Interfaces = engine::di::Implements<IDailyHandler, IScheduledDailyHandler>;

  WeeklyDailyHandler(std::shared_ptr<IDailyStorage> storage, std::shared_ptr<IDailyDataProvider> dataProvider,
                     std::shared_ptr<IDromakPassDataProvider> passDataProvider)
      : ScheduledDailyHandler(std::move(storage), std::move(dataProvider), std::move(passDataProvider)) {}

  EDailyType DailyType() const override { return EDailyType::Weekly; }
  int MechanicDetail() const override;
  void Initialize() override;

 protected:
  std::vector<DailyInfoData> AvailableInfos() const override { return _dataProvider->GetAvailableWeeklyInfos(); }
  int Limit() const override;
  const std::vector<DailyData>& Saved() const override { return _storage->Weeklies(); }
  void Store(std::vector<DailyData> list) override { _storage->SetWeekliesData(std::move(list)); }
  const char* NothingToDrawWarning() const override { return "[DailyManager] No weekly quests available"; }
  engine::DateTime LastReset() const override { return _storage->LastWeeklyResetTime(); }
  void SetLastReset(engine::DateTime time) override { _storage->SetLastWeeklyResetTime(time); }
  int DurationSeconds() const override;
};

// The tasks of the current pass season, drawn anew when the season's event id changes.
class SeasonalDailyHandler final : public DailyHandlerBase {
 public:
  using Inject = engine::di::Deps<IDailyStorage, IDailyDataProvider, IDromakPassDataProvider,
                                  engine::di::Optional<IDromakPassSeasonDataProvider>>;
  using Interfaces = engine::di::Implements<IDailyHandler>;

  SeasonalDailyHandler(std::shared_ptr<IDailyStorage> storage, std::shared_ptr<IDailyDataProvider> dataProvider,
                       std::shared_ptr<IDromakPassDataProvider> passDataProvider,
                       std::shared_ptr<IDromakPassSeasonDataProvider> seasonDataProvider)
      : DailyHandlerBase(std::move(storage), std::move(dataProvider), std::move(passDataProvider)),
        _seasonDataProvider(std::move(seasonDataProvider)) {}

  EDailyType DailyType() const override { return EDailyType::Seasonal; }
  int MechanicDetail() const override;
  void Initialize() override;
  void ForceReset() override;

 protected:
  std::vector<DailyInfoData> AvailableInfos() const override { return _dataProvider->GetAvailableSeasonalInfos(); }
  int Limit() const override;
  const std::vector<DailyData>& Saved() const override { return _storage->Seasonals(); }
  void Store(std::vector<DailyData> list) override { _storage->SetSeasonalsData(std::move(list)); }
  const char* NothingToDrawWarning() const override { return "[DailyManager] No seasonal quests available"; }

 private:
  void ResetIfSeasonChanged();

  // May be null; season changes then go unnoticed and the loaded tasks stay.
  std::shared_ptr<IDromakPassSeasonDataProvider> _seasonDataProvider;
};
