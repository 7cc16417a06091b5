/*
 * Keeps a budget of rewarded ad views for each target: CountLeft views available, CountShowed
 * views counted today and LastShowTime, the anchor from which recovery is measured. Methods load a
 * copy of the record from storage, change it and write it back, so a change that is not saved is
 * lost. HasPermission refills and decides, UsePermission spends a view and RefundPermission gives
 * one back. Initialize must have created the records first, and it does so only after a wait, so
 * until then a target with no saved record is refused.
 */
#include "features/ads/AdPermissionController.h"

#include <algorithm>
#include <utility>

#include "core/ITimeProvider.h"
#include "core/TimeManager.h"
#include "core/TimeProviderModel.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/task/Task.h"
#include "engine/task/Tasks.h"
#include "engine/text/Format.h"
#include "player/IGameReadiness.h"

namespace {

constexpr const char* kName = "AdPermissionController";

// The invariant culture keeps numbers and dates in the log the same whatever the device's
// language.
template <typename... Args>
std::string F(std::string_view pattern, const Args&... args) {
  return engine::text::Format(engine::CultureInfo::Invariant(), pattern, args...);
}

std::string Head(const char* operation, EAdTarget target) {
  return F("[{0}] {1}({2}):\n", kName, operation, engine::Enum::ToString(target));
}

// Negative when the anchor lies later than now.
double SecondsSince(const AdPermissionData& data, engine::DateTime now) {
  return (now - data.LastShowTime).TotalSeconds();
}

}  // namespace

AdPermissionController::AdPermissionController(std::shared_ptr<IRewardAdSettingsProvider> settings,
                                               std::shared_ptr<IAdRewardsStorage> storage,
                                               std::shared_ptr<ITimeProvider> timeProvider,
                                               std::shared_ptr<IGameReadiness> gameReadiness)
    : _settings(std::move(settings)),
      _storage(std::move(storage)),
      _timeProvider(std::move(timeProvider)),
      _gameReadiness(std::move(gameReadiness)) {}

AdPermissionController::~AdPermissionController() {
  Dispose();
}

// Clearing the shared flag ends a start-up wait at its next check. Disposing the subscriptions
// stops the midnight callback, which captures this object.
void AdPermissionController::Dispose() {
  *_alive = false;
  _disposables.Dispose();
}

// With 600 seconds per view, a maximum of 3, one view left, an anchor of 12:00 and now 12:25, two
// periods have passed and there is room for two. CountLeft becomes 3 and the anchor 12:20, so the
// five minutes already waited still count towards the next view.
std::int32_t AdPermissionController::Refill(AdPermissionData& data, engine::DateTime now,
                                            std::int32_t recoverySeconds, std::int32_t maxCount) {
  // A recovery time below one second turns recovery off, and also keeps the division below from
  // dividing by zero.
  if (recoverySeconds < 1) return 0;
  // This changes the record although the answer will be 0, so callers must compare the record, not
  // the answer, to know whether to save.
  if (data.LastShowTime > now) data.LastShowTime = now;
  const engine::TimeSpan elapsed = now - data.LastShowTime;
  if (elapsed.Ticks() <= 0) return 0;
  const engine::TimeSpan period = engine::TimeSpan::FromTicks(recoverySeconds * engine::TicksPerSecond);
  const std::int64_t periods = elapsed.Ticks() / period.Ticks();
  if (periods < 1) return 0;
  // A count set above the maximum gives no room rather than a negative number, so refilling leaves
  // it as it is. The subtraction is done in 64 bits so that it cannot overflow.
  const std::int64_t room = std::max<std::int64_t>(0, static_cast<std::int64_t>(maxCount) - data.CountLeft);
  const auto add = static_cast<std::int32_t>(std::min(periods, room));
  if (add > 0) data.CountLeft += add;
  // Periods that found the budget full are used up too. Otherwise time spent at the maximum would
  // pile up and return several views at once after the next use.
  data.LastShowTime = data.LastShowTime.AddTicks(periods * period.Ticks());
  return add;
}

bool AdPermissionController::IsAlwaysPermitted(EAdTarget target) const {
  return std::find(_alwaysPermitted.begin(), _alwaysPermitted.end(), target) != _alwaysPermitted.end();
}

// Both outputs are to be used only when the answer is true: row may be null otherwise, and data
// may not have been filled. The data is a copy, so changes to it need SetPermission.
bool AdPermissionController::Lookup(EAdTarget target, const char* operation, const AdRewardSettingsData*& row,
                                    AdPermissionData& data) {
  row = _settings->GetSettings(target);
  if (!row || !_storage->TryGetPermission(target, data)) {
    engine::Log::Error(F("[{0}] {1}({2}): Нет данных для этой цели!", kName, operation, engine::Enum::ToString(target)));
    return false;
  }
  return true;
}

bool AdPermissionController::HasPermission(EAdTarget target) {
  // These targets leave before the lookup, so they need neither a settings row nor a record.
  if (IsAlwaysPermitted(target)) return true;
  const AdRewardSettingsData* row = nullptr;
  AdPermissionData data;
  // Without a budget to check there is no permission: the error names the target.
  if (!Lookup(target, "HasPermission", row, data)) return false;
  const engine::DateTime now = TimeManager::UtcNow();
  const AdPermissionData before = data;
  // Refilling comes before the decision so that views earned since the last call count in it.
  const std::int32_t restored = Refill(data, now, row->RecoveryTime, row->MaxCount);
  // Only a changed record is written, so checking alone never queues a save.
  if (!(data == before)) _storage->SetPermission(target, data);
  // Both limits must allow the view. With two views left but five shown of a daily limit of five,
  // the answer is false.
  const bool result = data.CountLeft >= 1 && data.CountShowed < row->DailyLimit;
  const double since = SecondsSince(data, now);
  // Can be zero or less, for example when RecoveryTime is 0; the log then prints 0.
  const double toNext = row->RecoveryTime - since;
  engine::Log::Info(Head("HasPermission", target) + F("  Результат: {0}\n", result ? "True" : "False") +
                    F("  Разрешений осталось: {0}/{1}\n", data.CountLeft, row->MaxCount) +
                    F("  Показано сегодня: {0}/{1}\n", data.CountShowed, row->DailyLimit) +
                    F("  Время последнего показа: {0:yyyy-MM-dd HH:mm:ss} UTC\n", data.LastShowTime) +
                    F("  Время с последнего показа: {0:F0} сек\n", since) +
                    F("  Время восстановления: {0} сек\n", row->RecoveryTime) + "  До следующего восстановления: " +
                    (toNext > 0 ? F("{0:F0}", toNext) : std::string("0")) + " сек\n" +
                    F("  Восстановлено при проверке: {0}", restored));
  return result;
}

void AdPermissionController::UsePermission(EAdTarget target) {
  if (IsAlwaysPermitted(target)) return;
  const AdRewardSettingsData* row = nullptr;
  AdPermissionData data;
  if (!Lookup(target, "UsePermission", row, data)) return;
  const engine::DateTime now = TimeManager::UtcNow();
  const AdPermissionData stored = data;
  Refill(data, now, row->RecoveryTime, row->MaxCount);
  // Only the views left are tested here. The daily limit is tested in HasPermission, so callers
  // must ask it first. Returning without saving loses nothing, since the next call works out the
  // same refill from the stored anchor.
  if (data.CountLeft <= 0) {
    engine::Log::Error(F("[{0}] {1}({2}): Нет доступных разрешений! Вызови {3} перед {4}.", kName, "UsePermission",
                         engine::Enum::ToString(target), "HasPermission", "UsePermission"));
    return;
  }
  const AdPermissionData refilled = data;
  data.CountLeft -= 1;
  data.CountShowed += 1;
  // A count raised above the maximum by hand keeps its clock until it is back within the maximum.
  if (row->RecoveryTime >= 1 && refilled.CountLeft <= row->MaxCount) data.LastShowTime = now;
  // The logged refill adds back the view just spent: one stored, refilled to three and now two
  // gives 2 - 1 + 1 = 2 restored.
  engine::Log::Info(Head("UsePermission", target) +
                    F("  Восстановлено перед использованием: {0}\n", data.CountLeft - stored.CountLeft + 1) +
                    F("  Было разрешений: {0} -> Стало: {1}\n", refilled.CountLeft, data.CountLeft) +
                    F("  Было показано: {0} -> Стало: {1}\n", refilled.CountShowed, data.CountShowed) +
                    F("  Максимум разрешений: {0}\n", row->MaxCount) + F("  Дневной лимит: {0}\n", row->DailyLimit) +
                    F("  Старое время показа: {0:yyyy-MM-dd HH:mm:ss} UTC\n", stored.LastShowTime) +
                    F("  Новое время показа: {0:yyyy-MM-dd HH:mm:ss} UTC\n", data.LastShowTime) +
                    F("  Время восстановления: {0} сек\n", row->RecoveryTime) +
                    F("  Следующее восстановление через: {0} сек", row->RecoveryTime));
  _storage->SetPermission(target, data);
  engine::Log::Info(F("[{0}] {1}({2}): Данные сохранены в storage", kName, "UsePermission",
                      engine::Enum::ToString(target)));
}

void AdPermissionController::RefundPermission(EAdTarget target) {
  if (IsAlwaysPermitted(target)) return;
  const AdRewardSettingsData* row = nullptr;
  AdPermissionData data;
  if (!Lookup(target, "RefundPermission", row, data)) return;
  const AdPermissionData before = data;
  // Each count has its own bound. If the spent view has already come back and the budget is full
  // at three, CountLeft stays 3 while CountShowed still drops from 1 to 0. The anchor is not moved
  // back, so the wait begun by the use goes on.
  if (data.CountLeft < row->MaxCount) data.CountLeft += 1;
  if (data.CountShowed > 0) data.CountShowed -= 1;
  _storage->SetPermission(target, data);
  engine::Log::Info(Head("RefundPermission", target) +
                    F("  Было разрешений: {0} -> Стало: {1}\n", before.CountLeft, data.CountLeft) +
                    F("  Было показано: {0} -> Стало: {1}", before.CountShowed, data.CountShowed));
}

void AdPermissionController::ResetPermission(EAdTarget target) {
  // Only the settings row is needed. The record is written whole, so this also works for a target
  // that has none yet.
  const AdRewardSettingsData* row = _settings->GetSettings(target);
  if (!row) {
    engine::Log::Error(F("[{0}] {1}({2}): Нет данных для этой цели!", kName, "ResetPermission",
                         engine::Enum::ToString(target)));
    return;
  }
  _storage->SetPermission(target, AdPermissionData{row->MaxCount, 0, TimeManager::UtcNow()});
}

// No settings row is read and no limit applied. An amount at or above the daily limit makes
// HasPermission refuse until the count is lowered or cleared. A target without a record is left
// alone, with no error.
void AdPermissionController::SetWatched(EAdTarget target, std::int32_t amount) {
  AdPermissionData data;
  if (!_storage->TryGetPermission(target, data)) return;
  data.CountShowed = amount;
  _storage->SetPermission(target, data);
}

// An amount above the maximum is kept: Refill adds nothing to it, and uses bring it down one at a
// time.
void AdPermissionController::SetAvailable(EAdTarget target, std::int32_t amount) {
  AdPermissionData data;
  if (!_storage->TryGetPermission(target, data)) return;
  data.CountLeft = amount;
  _storage->SetPermission(target, data);
}

// Reports the record as stored, without refilling or saving. If a whole recovery period has
// passed, the count stays at its old value until HasPermission refills it. Permanently permitted
// targets get no shortcut here and need a row and a record like the others.
AdPermitionStatus AdPermissionController::GetPermissionStatus(EAdTarget target) {
  const AdRewardSettingsData* row = nullptr;
  AdPermissionData data;
  if (!Lookup(target, "GetPermissionStatus", row, data)) return {};
  const engine::DateTime now = TimeManager::UtcNow();
  const double since = SecondsSince(data, now);
  const double toNext = row->RecoveryTime - since;
  engine::Log::Info(Head("GetPermissionStatus", target) + F("  Текущие разрешения: {0}\n", data.CountLeft) +
                    F("  Доступные разрешения: {0}\n", row->MaxCount) +
                    F("  Показано сегодня: {0}/{1}\n", data.CountShowed, row->DailyLimit) +
                    F("  Последний показ: {0:yyyy-MM-dd HH:mm:ss} UTC\n", data.LastShowTime) +
                    F("  Время с последнего показа: {0:F0} сек\n", since) + "  До следующего восстановления: " +
                    (toNext > 0 ? F("{0:F0}", toNext) : std::string("готово")) + " сек");
  // The maximum goes first and the views left second; swapping them would still compile.
  return AdPermitionStatus{row->MaxCount, data.CountLeft};
}

void AdPermissionController::Initialize() {
  if (_started) return;
  // Set before the wait begins, so a second call during it cannot start another pass and subscribe
  // to midnight twice.
  _started = true;
  engine::Task<> wait = InitializeWhenReady();
  // Nobody awaits the task, so Initialize can return before the records are filled; IsReady tells
  // when they are.
  wait.Forget();
}

engine::Task<> AdPermissionController::InitializeWhenReady() {
  // The coroutine can outlive this object. Its own share of the flag can still be read after the
  // object is gone, which the member _alive could not.
  std::shared_ptr<bool> alive = _alive;
  // The flag is tested first so that members are read only while the object is alive. A missing
  // readiness service counts as a ready game.
  while (*alive && !(_settings->IsInitialized() && (!_gameReadiness || _gameReadiness->IsGameReady()))) {
    co_await engine::NextFrame();
  }
  // The loop also ends on disposal, and then no member may be touched.
  if (!*alive) co_return;
  InitializePermissions();
}

void AdPermissionController::InitializePermissions() {
  engine::Log::Info("[AdPermissionController] InitializePermissions: Начало инициализации разрешений на рекламу");
  for (const AdRewardSettingsData& row : _settings->GetAllSettings()) {
    const engine::DateTime now = TimeManager::UtcNow();
    const std::string name = engine::Enum::ToString(row.Target);
    AdPermissionData data;
    if (_storage->TryGetPermission(row.Target, data)) {
      const AdPermissionData before = data;
      // Views of a day whose midnight passed while the game was closed belong to that day.
      if (data.LastShowTime.Date() < now.Date()) data.CountShowed = 0;
      // The day check above has to come first, because refilling can carry the anchor into today.
      // With an anchor of 23:50 yesterday, 600 seconds per view and now 00:05, the anchor becomes
      // 00:00 today and yesterday's views would have stayed counted.
      const std::int32_t restored = Refill(data, now, row.RecoveryTime, row.MaxCount);
      _storage->SetPermission(row.Target, data);
      engine::Log::Info(F("[{0}] {1}({2}): Загружено существующее разрешение\n", kName, "InitializePermissions", name) +
                        F("  Было разрешений: {0} -> Стало: {1}/{2}\n", before.CountLeft, data.CountLeft, row.MaxCount) +
                        F("  Восстановлено: {0}\n", restored) +
                        F("  Показано сегодня: {0}/{1}\n", data.CountShowed, row.DailyLimit) +
                        F("  Последний показ: {0:yyyy-MM-dd HH:mm:ss} UTC\n", data.LastShowTime) +
                        F("  Время с последнего показа: {0:F0} сек\n", SecondsSince(data, now)) +
                        F("  Время восстановления: {0} сек", row.RecoveryTime));
    } else {
      // A target seen for the first time starts with a full budget and nothing counted.
      data = AdPermissionData{row.MaxCount, 0, now};
      _storage->SetPermission(row.Target, data);
      engine::Log::Info(F("[{0}] {1}({2}): Создано новое разрешение\n", kName, "InitializePermissions", name) +
                        F("  Разрешений: {0}/{1}\n", data.CountLeft, row.MaxCount) +
                        F("  Показано: {0}/{1}\n", data.CountShowed, row.DailyLimit) +
                        F("  Время восстановления: {0} сек\n", row.RecoveryTime) +
                        F("  Время инициализации: {0:yyyy-MM-dd HH:mm:ss} UTC", now));
    }
  }
  engine::Log::Info("[AdPermissionController] InitializePermissions: Инициализация завершена");
  // Without a time provider nothing clears the daily counts while the game runs; they are then
  // cleared only by the day check at start.
  if (_timeProvider)
    _disposables.Add(_timeProvider->OnEventExpired(ETimeProviderEvent::UtcDay).Subscribe([this] { OnUtcDay(); }));
  // Set last, so IsReady means that every configured target has a record and the midnight
  // subscription, if there is one, is in place.
  _ready = true;
}

void AdPermissionController::OnUtcDay() {
  // Goes through the stored records rather than the settings rows, so a record whose row has been
  // removed is cleared as well. CountLeft and the anchor stay, so recovery runs on across
  // midnight.
  for (EAdTarget target : _storage->AllPermissionTargets()) {
    AdPermissionData data;
    if (!_storage->TryGetPermission(target, data)) continue;
    data.CountShowed = 0;
    _storage->SetPermission(target, data);
  }
}
