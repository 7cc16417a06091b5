/*
 * Joins the period handlers to the rest of the game. Construct sorts the injected handlers by type
 * and by the extra interfaces they offer and forwards their events; Start listens for storage
 * updates, and Init makes this the current manager and loads the handlers. A tracker's progress
 * comes back through OnDailyUpdated, which lets the task's handler complete and save it, and a
 * completed task is then paid by ClaimRewards. Subscriptions capture this manager, so they are
 * removed before it goes.
 */
#include "goals/dailies/DailyManager.h"

#include <utility>

#include "economy/currency/CurrencyOpArgs.h"
#include "economy/rewards/IRewardController.h"
#include "engine/Log.h"
#include "goals/dailies/IDailyStorage.h"
#include "startup/foundation/GameConfigSO.h"

void DailyManager::Construct(engine::di::Optional<IRewardController> rewardController,
                             engine::di::Optional<IDailyStorage> storage, engine::di::List<IDailyHandler> handlers) {
  // Must run before the handler list and storage are replaced: it needs the old ones to give the
  // tokens back.
  Unsubscribe();
  _rewardController = std::move(rewardController);
  _storage = std::move(storage);
  _handlerList.assign(handlers.begin(), handlers.end());
  _handlers.clear();
  _scheduled.clear();
  _notifiable.clear();
  for (const auto& handler : _handlerList) {
    if (!handler) continue;
    _handlers.emplace(handler->DailyType(), handler);
    // The raw pointers here and below stay valid as long as _handlerList holds the handlers.
    if (auto* scheduled = dynamic_cast<IScheduledDailyHandler*>(handler.get()))
      _scheduled.emplace(handler->DailyType(), scheduled);
    if (auto* notifiable = dynamic_cast<IBackgroundNotifiableDailyHandler*>(handler.get()))
      _notifiable.push_back(notifiable);
    const auto details = handler->DailyDetailsChanged.Subscribe(
        [this](const Analytics::Data::DailyDetails& d) { OnDailyDetailsChanged.Raise(d); });
    const auto changed = handler->DailiesChanged.Subscribe([this] { OnDailiesUpdated.Raise(); });
    _tokens.push_back({handler.get(), {details, changed}});
  }
}

DailyManager::~DailyManager() {
  Unsubscribe();
  // A newer manager may have taken over with its own Init; its pointer must survive.
  if (_inst == this) _inst = nullptr;
}

void DailyManager::Unsubscribe() {
  for (const auto& [handler, tokens] : _tokens) {
    for (const auto& owned : _handlerList)
      if (owned.get() == handler) {
        handler->DailyDetailsChanged.Unsubscribe(tokens.first);
        handler->DailiesChanged.Unsubscribe(tokens.second);
      }
  }
  _tokens.clear();
  if (_subscribedToModel && _storage) _storage->OnModelUpdated().Unsubscribe(_modelToken);
  _subscribedToModel = false;
}

void DailyManager::Start() {
  if (!_storage || _subscribedToModel) return;
  // An updated model makes the loaded tasks stale, so the handlers load again before listeners
  // redraw.
  _modelToken = _storage->OnModelUpdated().Subscribe([this] {
    Init();
    OnDailiesUpdated.Raise();
  });
  _subscribedToModel = true;
}

void DailyManager::Update() {
  for (const auto& [type, scheduled] : _scheduled) scheduled->Tick();
}

void DailyManager::OnApplicationFocus(bool focused) {
  if (focused) return;
  for (IBackgroundNotifiableDailyHandler* handler : _notifiable) handler->ScheduleResetNotification();
}

void DailyManager::OnDestroy() {
  Unsubscribe();
  OnDailyDetailsChanged.Clear();
  OnDailiesUpdated.Clear();
}

void DailyManager::Init() {
  _inst = this;
  MakeCurrent();
  for (const auto& [type, handler] : _handlers) handler->Initialize();
}

IDailyHandler* DailyManager::Handler(EDailyType type) const {
  const auto found = _handlers.find(type);
  return found == _handlers.end() ? nullptr : found->second.get();
}

std::vector<DailyRef> DailyManager::GetDailies(EDailyType type) const {
  const IDailyHandler* handler = Handler(type);
  return handler ? handler->Dailies() : std::vector<DailyRef>();
}

std::vector<DailyRef> DailyManager::AllDailies() const {
  std::vector<DailyRef> all;
  for (const auto& [type, handler] : _handlers)
    all.insert(all.end(), handler->Dailies().begin(), handler->Dailies().end());
  return all;
}

engine::TimeSpan DailyManager::GetTimeRemaining(EDailyType type) const {
  const auto found = _scheduled.find(type);
  // A period without a timer, such as the seasonal one, gives zero.
  return found == _scheduled.end() ? engine::TimeSpan::Zero() : found->second->TimeRemaining();
}

bool DailyManager::HasUnclaimedDailies() const {
  for (const auto& [type, handler] : _handlers)
    if (handler->HasUnclaimed()) return true;
  return false;
}

void DailyManager::OnDailyUpdated(Daily& daily) {
  if (IDailyHandler* handler = Handler(daily.info.DailyType)) {
    handler->CheckCompletion();
    // CheckCompletion saves only when a task completes; plain progress, say 3 of 10 to 4 of 10,
    // needs this save.
    handler->Save();
  }
  OnDailiesUpdated.Raise();
}

void DailyManager::ClaimRewards(const DailyRef& daily) {
  if (!daily) return;
  // Only a completed task pays: a second claim, or one of a task still running, would pay for nothing done.
  if (daily->state != EDailyState::Completed) {
    engine::Log::Warning("[DailyManager] Can't claim daily " + daily->info.DailyID + " in state " +
                         engine::Enum::ToString(daily->state));
    return;
  }
  // Claimed is set before anything is paid or raised, so a second claim that comes in from a
  // listener is refused above.
  daily->state = EDailyState::Claimed;
  daily->Deactivate();
  IDailyHandler* handler = Handler(daily->info.DailyType);
  const int detail = handler ? handler->MechanicDetail() : 0;
  RewardContainerList rewards;
  std::vector<CurrencyOpArgs> args;
  for (const RewardContainer& reward : daily->info.Rewards) {
    rewards.push_back(std::make_shared<const RewardContainer>(reward));
    CurrencyOpArgs op;
    op.MechanicName = EMechanicName::Quest;
    op.MechanicDetail = static_cast<EMechanicDetail>(detail);
    op.ObjectName = daily->info.DailyID;
    // One entry per reward at the same index: three rewards give three entries with the same task
    // id.
    args.push_back(std::move(op));
  }
  if (_rewardController && !rewards.empty()) _rewardController->Claim(rewards, args, false);
  Analytics::Data::DailyDetails details;
  details.MechanicDetail = static_cast<EMechanicDetail>(detail);
  details.ObjectName = daily->info.DailyID;
  details.Status = "collect";
  details.Action = "quest";
  OnDailyDetailsChanged.Raise(details);
  if (handler) {
    // A task kept over a reset leaves with its claim.
    if (daily->CarriedOver)
      handler->Remove(daily);
    else
      handler->Save();
  }
  // The payout may have moved other tasks to full progress, in this period or another.
  for (const auto& [type, each] : _handlers) each->CheckCompletion();
  OnDailiesUpdated.Raise();
}

// Without a config in use nobody counts as a tester.
bool DailyManager::IsTester() { return GameConfigSO::inUse && GameConfigSO::inUse->IAmTester; }

void DailyManager::Add(EDailyType type, DailyRef daily) {
  if (!IsTester()) return;
  // The type chooses the list, but later updates and claims find the handler by the task's own
  // DailyType, so both should match.
  if (IDailyHandler* handler = Handler(type)) handler->Add(std::move(daily));
  OnDailiesUpdated.Raise();
}

void DailyManager::Remove(EDailyType type, const DailyRef& daily) {
  if (!IsTester()) return;
  if (IDailyHandler* handler = Handler(type)) handler->Remove(daily);
  OnDailiesUpdated.Raise();
}

void DailyManager::UpdateDaily(const DailyRef& daily) {
  if (!IsTester() || !daily) return;
  OnDailyUpdated(*daily);
}

void DailyManager::ForceReset(EDailyType type) {
  if (!IsTester()) return;
  // No event is raised here: the handler's DailiesChanged already arrives as OnDailiesUpdated.
  if (IDailyHandler* handler = Handler(type)) handler->ForceReset();
}

void DailyManager::ForceResetIn(EDailyType type, engine::TimeSpan span) {
  if (!IsTester()) return;
  const auto found = _scheduled.find(type);
  // The seasonal type has no timer, so the call leaves it unchanged.
  if (found != _scheduled.end()) found->second->ForceResetIn(span);
}
