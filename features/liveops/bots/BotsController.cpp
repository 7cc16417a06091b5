/*
 * Moves the bots' scores forward by elapsed time and by the player's own progress. UpdateBots
 * applies the time since the last pass to the enabled bots, saves and announces changed scores,
 * then sets one wait for the earliest countdown; that wait calls UpdateBots again. Creating,
 * removing or switching a bot restarts the wait, because the earliest countdown may have changed.
 * Catch-up gains from ProcessPlayerProgress go through the same buffer but leave the countdowns
 * alone. The waits hold a bare pointer to the controller, so they must test their token before
 * using it.
 */
#include "features/liveops/bots/BotsController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/TimeManager.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/liveops/bots/BotFactory.h"

namespace {
// In seconds; replaces a stored period that is not positive and finite.
constexpr float kControllerRepairedPeriod = 60;
}  // namespace

BotsController::BotsController(std::shared_ptr<IBotsStorage> storage, std::shared_ptr<IBotFactory> factory,
                               std::shared_ptr<IBotsCommonDataProvider> common, std::shared_ptr<IBotRandom> random,
                               std::shared_ptr<IMiscInfoDataProvider> misc, std::shared_ptr<IGameReadiness> readiness,
                               std::shared_ptr<IPlayerTimeTrackingController> timeTracking)
    : _storage(std::move(storage)),
      _factory(std::move(factory)),
      _common(std::move(common)),
      _random(std::move(random)),
      _misc(std::move(misc)),
      _readiness(std::move(readiness)),
      _timeTracking(std::move(timeTracking)) {}

BotsController::~BotsController() {
  if (_lifetime) _lifetime->Cancel();
  CancelPending();
  if (_offsetToken) TimeManager::OnDateTimeOffsetChanged.Unsubscribe(_offsetToken);
  if (_correctionToken) TimeManager::OnServerTimeCorrected.Unsubscribe(_correctionToken);
}

void BotsController::Initialize() {
  // Stops a wait still pending from an earlier call, so that two waits do not both go on to
  // OnGameReady.
  if (_lifetime) _lifetime->Cancel();
  _lifetime = std::make_unique<engine::CancellationTokenSource>();
  engine::Task<> ready = WaitForReady(this, _readiness.get(), _lifetime->Token());
  ready.Forget();
}

void BotsController::Dispose() {
  if (_lifetime) _lifetime->Cancel();
  CancelPending();
  if (_offsetToken) TimeManager::OnDateTimeOffsetChanged.Unsubscribe(_offsetToken);
  if (_correctionToken) TimeManager::OnServerTimeCorrected.Unsubscribe(_correctionToken);
  if (_closeToken && _timeTracking) _timeTracking->OnLastTimeCloseUpdated().Unsubscribe(_closeToken);
  // The destructor tests these tokens, so zeroing them keeps it from unsubscribing a second time.
  _offsetToken = _correctionToken = _closeToken = 0;
  _onPointsChanged.Clear();
  _onBatchUpdated.Clear();
}

engine::Task<> BotsController::WaitForReady(BotsController* self, IGameReadiness* readiness,
                                            engine::CancellationToken token) {
  // The token is tested before `self` is touched: a cancelled wait may outlive the controller. The
  // readiness is the controller's; the wait holds no share of it, so a wait still listed when the player
  // goes keeps nothing alive.
  if (readiness && !readiness->IsGameReady()) {
    try {
      // Named before it is awaited: GCC 12 destroys the temporaries of a co_await expression inside a try
      // block twice.
      engine::Task<> ready = engine::WaitUntil([readiness] { return readiness->IsGameReady(); }, token);
      co_await ready;
    } catch (const engine::OperationCanceled&) {
      co_return;
    }
  }
  // A missing readiness counts as ready and gets here without a wait.
  if (token.IsCancellationRequested()) co_return;
  self->OnGameReady();
}

void BotsController::OnGameReady() {
  // The first pass measures from here, unless an earlier pass has already set the time.
  if (!_lastUpdateTime) _lastUpdateTime = TimeManager::UtcNow();
  // The group rows are read in the last start-up phase, so the missing targets are drawn only now.
  RollMissingDynamicTargets();
  UpdateBots();
  _offsetToken = TimeManager::OnDateTimeOffsetChanged.Subscribe([this] { UpdateBots(); });
  _correctionToken = TimeManager::OnServerTimeCorrected.Subscribe(
      [this](engine::TimeSpan delta, bool wasVerified) { OnServerTimeCorrected(delta, wasVerified); });
  // A pass that changes no score moves countdowns and buffers without saving them; this save picks
  // them up.
  if (_timeTracking) _closeToken = _timeTracking->OnLastTimeCloseUpdated().Subscribe([this] { _storage->SaveBots(); });
}

void BotsController::RollMissingDynamicTargets() {
  bool drawn = false;
  for (const std::string& id : BotIds()) {
    Bot* bot = _storage->Find(id);
    // A target above 0 is kept, so a bot holds the same one across sessions.
    if (!bot || bot->DynamicTargetPercent > 0) continue;
    const std::vector<BotCommonData> rows = _common->GetConfigsByGroup(bot->GroupId);
    if (rows.empty()) continue;
    // The front row has the group's shortest period. GetDynamicProgress reads its threshold and
    // limits from the same row, so the settings belong together.
    float min = rows.front().DynamicTargetPercentMin;
    float max = rows.front().DynamicTargetPercentMax;
    bot_ranges::Order(min, max, bot->GroupId, "DynamicTargetPercent");
    bot->DynamicTargetPercent = _random->Range(min, max);
    // A draw of 0 still reads as not rolled, so it alone is no reason to save.
    if (bot->DynamicTargetPercent != 0) drawn = true;
  }
  if (drawn) _storage->SaveBots();
}

void BotsController::OnServerTimeCorrected(engine::TimeSpan delta, bool wasVerified) {
  // A verified forward correction is credited as elapsed time. Otherwise the last update moves
  // with the clock: with 10 seconds gone and a jump of one hour, the next pass still measures
  // about 10 seconds.
  if (wasVerified && delta > engine::TimeSpan::Zero()) {
    UpdateBots();
    return;
  }
  // An unverified or backward jump is no play time.
  if (_lastUpdateTime) *_lastUpdateTime = *_lastUpdateTime + delta;
}

std::vector<std::string> BotsController::BotIds() const {
  std::vector<std::string> ids;
  ids.reserve(_storage->AllBots().size());
  for (const auto& [id, bot] : _storage->AllBots()) ids.push_back(id);
  return ids;
}

void BotsController::UpdateBots() {
  const engine::DateTime now = TimeManager::UtcNow();
  double elapsed = 0;
  if (_lastUpdateTime) elapsed = (now - *_lastUpdateTime).TotalSeconds();
  // Set before any bot is handled, so a pass started from a points handler does not count the same
  // span again.
  _lastUpdateTime = now;
  if (_storage->AllBots().empty()) return;
  bool anyChanged = false;
  // A copy of the ids: a points handler may reach back into the store.
  for (const std::string& id : BotIds()) {
    // Looked up again by id, since an earlier handler may have removed the bot. A disabled bot is
    // skipped and its countdown stands still.
    Bot* bot = _storage->Find(id);
    if (!bot || !bot->IsEnabled) continue;
    if (ApplyDeltaToBot(*bot, elapsed)) {
      anyChanged = true;
      // Saved before the event, so handlers run after the new score is stored. The bot pointer is
      // not used after the raise, because a handler may remove the bot.
      _storage->SaveBots();
      _onPointsChanged.Raise(id);
    }
  }
  if (anyChanged) _onBatchUpdated.Raise();
  RestartAutoUpdateLoop();
}

bool BotsController::ApplyDeltaToBot(Bot& bot, double elapsedSeconds) {
  const double cap = static_cast<double>(_misc->GetValue<std::int32_t>(EMiscType::BotsOfflineProgressSoftCapMinutes)) * 60.0;
  const double modifier = _misc->GetValue<float>(EMiscType::BotsOfflineProgressAfterCapModifier);
  // With a cap of 3600 seconds and a modifier of 0.5, an absence of 5400 seconds counts as 3600 +
  // 1800 × 0.5 = 4500.
  const double effective = elapsedSeconds <= cap ? elapsedSeconds : cap + (elapsedSeconds - cap) * modifier;
  // Counted in double: a long absence must not leave the countdown stuck where a float period no longer
  // changes it.
  double countdown = static_cast<double>(bot.SecondsToNextTick) - effective;
  if (countdown > 0) {
    bot.SecondsToNextTick = static_cast<float>(countdown);
    return false;
  }
  const std::int32_t before = bot.TotalPoints;
  float min = bot.ProgressUpdateMin;
  float max = bot.ProgressUpdateMax;
  bot_ranges::Order(min, max, bot.GroupId, "ProgressUpdate");
  // Draws one gain per due tick. With 30 seconds left, a period of 60 and 150 seconds elapsed, the
  // countdown goes from -120 to -60, 0 and 60: three gains. Reaching exactly 0 counts as due.
  while (countdown <= 0) {
    bot.AddProgress(_random->Range(min, max));
    // A period of zero or less would never bring the countdown above zero and the loop would not
    // end; the negated test catches NaN too. The repaired period stays on the bot.
    if (!(bot.UpdatePeriodSeconds > 0) || !std::isfinite(bot.UpdatePeriodSeconds)) {
      engine::Log::Error("[BotsController]: Update period seconds must be greater than zero! Bot id = '" + bot.Id + "'");
      bot.UpdatePeriodSeconds = kControllerRepairedPeriod;
    }
    countdown += bot.UpdatePeriodSeconds;
  }
  bot.SecondsToNextTick = static_cast<float>(countdown);
  // The gains may all remain in the buffer below a full step; that counts as no change.
  return bot.TotalPoints != before;
}

float BotsController::GetDynamicProgress(const Bot& bot, std::int32_t playerProgress) const {
  const std::vector<BotCommonData> rows = _common->GetConfigsByGroup(bot.GroupId);
  if (rows.empty()) return 0;
  const BotCommonData& row = rows.front();
  const float target = bot.DynamicTargetPercent * static_cast<float>(playerProgress);
  // A target factor of 0.8 and 1000 player points give a target of 800. With a threshold of 0.1
  // catch-up starts below 720: a bot at 600 with a catch-up share of 0.5 gains 100, or the row's
  // maximum if that is lower.
  if (target * (1 - row.DynamicActivationThreshold) <= static_cast<float>(bot.TotalPoints)) return 0;
  return std::min((target - static_cast<float>(bot.TotalPoints)) * row.DynamicCatchupPercent,
                  row.MaxDynamicGainPerUpdate);
}

// Takes the player's total, not the latest increase, because the target is a factor of the whole
// score.
void BotsController::ProcessPlayerProgress(const std::string& eventId, std::int32_t playerProgress) {
  bool anyChanged = false;
  for (const std::string& id : BotIds()) {
    Bot* bot = _storage->Find(id);
    if (!bot || !bot->IsEnabled || bot->EventId != eventId) continue;
    const float gain = GetDynamicProgress(*bot, playerProgress);
    // The negated test drops NaN along with zero and negative gains.
    if (!(gain > 0)) continue;
    const std::int32_t before = bot->TotalPoints;
    bot->AddProgress(gain);
    // A gain below a full step waits in the buffer, so there is nothing to announce yet.
    if (bot->TotalPoints == before) continue;
    anyChanged = true;
    _storage->SaveBots();
    _onPointsChanged.Raise(id);
  }
  if (anyChanged) _onBatchUpdated.Raise();
}

void BotsController::RestartAutoUpdateLoop() {
  CancelPending();
  ScheduleNextUpdate();
}

void BotsController::CancelPending() {
  if (!_pending) return;
  // Moved out before the cancel, so anything that runs during Cancel finds no pending wait and
  // cannot destroy the source in use.
  std::unique_ptr<engine::CancellationTokenSource> pending = std::move(_pending);
  pending->Cancel();
}

void BotsController::ScheduleNextUpdate() {
  if (_storage->AllBots().empty()) return;
  double delay = std::numeric_limits<double>::infinity();
  for (const auto& [id, bot] : _storage->AllBots())
    if (bot.IsEnabled) delay = std::min(delay, static_cast<double>(bot.SecondsToNextTick));
  // No enabled bot: nothing wakes the loop until one is enabled.
  if (!std::isfinite(delay)) return;
  // A bot is already due: the pass lifts its countdown above zero and then schedules the next wait
  // itself.
  if (delay <= 0) {
    UpdateBots();
    return;
  }
  // Must exist before the wait starts, which takes its token from here and clears the source when
  // it ends.
  _pending = std::make_unique<engine::CancellationTokenSource>();
  engine::Task<> wait = WaitAndUpdate(this, delay, _pending->Token());
  wait.Forget();
}

engine::Task<> BotsController::WaitAndUpdate(BotsController* self, double seconds, engine::CancellationToken token) {
  try {
    // The delay only decides when to wake. UpdateBots measures the time itself, so a late wake-up
    // loses no progress.
    co_await engine::Delay(engine::TimeSpan::FromSeconds(seconds), engine::TimeKind::Realtime, token);
  } catch (const engine::OperationCanceled&) {
    co_return;
  }
  if (token.IsCancellationRequested()) co_return;
  // Cleared first; otherwise the restart inside UpdateBots would cancel the very wait that is
  // running it.
  self->_pending.reset();
  self->UpdateBots();
}

std::string BotsController::GetIdForGroup(const std::string& groupId) const {
  const auto& bots = _storage->AllBots();
  // Takes the lowest free number: with g_0 and g_2 in the store the next id is g_1, so the id of a
  // removed bot can be used again.
  for (std::int64_t n = 0;; ++n) {
    std::string id = fmt::format("{0}_{1}", groupId, n);
    if (!bots.count(id)) return id;
  }
}

std::optional<std::string> BotsController::CreateBot(const std::string& eventId, const std::string& groupId,
                                                     std::int32_t goalProgress,
                                                     const std::vector<std::string>* nameExceptions,
                                                     const std::vector<std::string>* avatarExceptions) {
  std::optional<Bot> bot = _factory->Create(eventId, groupId, goalProgress, nameExceptions, avatarExceptions);
  if (!bot) return std::nullopt;
  bot->Id = GetIdForGroup(groupId);
  // The new bot earns nothing and wakes no wait until SetBotUpdatesEnabled turns it on.
  bot->IsEnabled = false;
  _storage->Add(*bot);
  RestartAutoUpdateLoop();
  return bot->Id;
}

void BotsController::RemoveBot(const std::string& botId) {
  _storage->Remove(botId);
  RestartAutoUpdateLoop();
}

void BotsController::SetBotUpdatesEnabled(const std::string& botId, bool enabled) {
  _storage->SetEnabled(botId, enabled);
  // Enabling may bring the next wake-up forward; disabling the last enabled bot leaves no wait at
  // all.
  RestartAutoUpdateLoop();
}

std::int32_t BotsController::GetBotPoints(const std::string& botId) const {
  Bot bot;
  if (_storage->TryGet(botId, bot)) return bot.TotalPoints;
  // An unknown id is logged only here; the icon and nickname lookups answer it with an empty
  // string.
  engine::Log::Error("BotsController: No bot with id " + botId);
  return 0;
}

std::string BotsController::GetBotIconPath(const std::string& botId) const {
  Bot bot;
  return _storage->TryGet(botId, bot) ? bot.IconPath : std::string();
}

std::string BotsController::GetBotNicknameKey(const std::string& botId) const {
  Bot bot;
  return _storage->TryGet(botId, bot) ? bot.NicknameKey : std::string();
}
