/*
 * Keeps the running offers in step with their tables, timers and conditions. The running list,
 * purchase counts and expired ids live in the state storage, the end times in the time provider. A
 * refresh ends runs that are out of time or no longer valid, then tries a start for each idle
 * group. EndOffer itself tries to start the group's next offer and listeners run inside these
 * calls, so loops that end offers walk a copy of the list.
 */
#include "features/offers/OffersController.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "config/IUniversalConditionsController.h"
#include "core/TimeManager.h"
#include "engine/Log.h"
#include "engine/text/Text.h"
#include "engine/task/WaitDuration.h"
#include "engine/task/Waits.h"
#include "features/offers/IOffersDataProvider.h"
#include "features/offers/IOffersStateStorage.h"
#include "ui/IHudState.h"

namespace {

bool IsOfferConditionBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Calls `each` with every comma-separated id of the text, blanks trimmed, empties dropped, until it answers
// false; answers whether it never did. Views into the text: nothing is copied.
template <class Each>
bool ForEachOfferConditionId(std::string_view text, Each each) {
  // For " a, ,b" the pieces end at 2, 4 and 6: "a" and "b" are passed on and the blank middle
  // piece is dropped. The next start is 7, past the size of 6, which ends the loop. An empty text
  // yields no piece, so the answer is true.
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(',', start);
    if (end == std::string_view::npos) end = text.size();
    std::size_t first = start;
    std::size_t last = end;
    while (first < last && IsOfferConditionBlank(text[first])) ++first;
    while (last > first && IsOfferConditionBlank(text[last - 1])) --last;
    if (last > first && !each(text.substr(first, last - first))) return false;
    start = end + 1;
  }
  return true;
}

// Prefix "Offer_" and id "a" give "Offer_a", built on the first request. The returned reference
// stays valid while other names are added, because an unordered_map does not move its elements on
// a rehash; erasing an entry would break it.
const std::string& KeptKey(std::unordered_map<std::string, std::string>& keys, const char* prefix,
                           const std::string& id) {
  if (const auto found = keys.find(id); found != keys.end()) return found->second;
  return keys.emplace(id, prefix + id).first->second;
}

engine::TimeSpan OfferMinutes(std::int32_t minutes) { return engine::TimeSpan::FromMinutes(minutes); }

}  // namespace

OffersController::OffersController(std::shared_ptr<IOffersDataProvider> dataProvider,
                                   std::shared_ptr<IOffersStateStorage> state,
                                   std::shared_ptr<IUniversalConditionsController> conditions,
                                   std::shared_ptr<ITimeProvider> timeProvider, std::shared_ptr<IHudState> hud)
    : _dataProvider(std::move(dataProvider)),
      _state(std::move(state)),
      _conditions(std::move(conditions)),
      _timeProvider(std::move(timeProvider)),
      _hud(std::move(hud)) {}

OffersController::~OffersController() { Dispose(); }

const std::vector<std::shared_ptr<ActiveOfferModel>>& OffersController::ActiveOffers() const {
  return _state->ActiveOffers();
}

// Timers of the saved runs are loaded and subscribed before the first refresh, which then ends
// those that ran out while the app was closed. The flag is not reset, so a call after Dispose does
// nothing either.
void OffersController::Initialize() {
  if (_initialized) return;
  _initialized = true;
  BuildLookups();
  for (const auto& offer : std::vector<std::shared_ptr<ActiveOfferModel>>(_state->ActiveOffers())) {
    if (!offer) continue;
    bool expired = false;
    _timeProvider->TryLoadEvent(OfferTimerKey(offer->OfferID), expired);
    SubscribeExpiry(offer->OfferID);
  }
  RefreshOffers();
  _cts = std::make_unique<engine::CancellationTokenSource>();
  if (_hud) HudWaitAsync(_cts->Token()).Forget();
  RefreshLoopAsync(_cts->Token()).Forget();
}

// Can be called again, as the destructor does: each step checks what is left to release. Both
// coroutines are cancelled first, and the subscriptions are dropped because their callbacks use
// this object.
void OffersController::Dispose() {
  if (_cts) {
    _cts->Cancel();
    _cts.reset();
  }
  for (const auto& subscription : _timerSubscriptions)
    if (subscription) subscription->Dispose();
  _timerSubscriptions.clear();
  if (_hudSubscribed && _hud) {
    if (engine::Event<EGameUIState>* changed = _hud->StateChanged()) changed->UnsubscribeAll(this);
  }
  _hudSubscribed = false;
  _onOfferStarted.Clear();
  _onOfferEnded.Clear();
  _onOfferPurchased.Clear();
}

engine::Task<> OffersController::HudWaitAsync(engine::CancellationToken token) {
  try {
    std::shared_ptr<IHudState> hud = _hud;
    std::function<bool()> hudExists = [hud] { return hud->HudExists(); };
    engine::Wait wait = engine::WaitUntil(hudExists, token);
    co_await wait;
  } catch (const engine::OperationCanceled&) {
    co_return;
  }
  engine::Event<EGameUIState>* changed = _hud->StateChanged();
  if (!changed || _hudSubscribed) co_return;
  changed->Subscribe(this, [this](EGameUIState state) {
    if (state == EGameUIState::Vovurido) RefreshOffersSafely("the return to the board");
  });
  _hudSubscribed = true;
}

engine::Task<> OffersController::RefreshLoopAsync(engine::CancellationToken token) {
  try {
    for (;;) {
      // The wait comes first, as Initialize has just refreshed: the first periodic run is due
      // after 10 * 1000 = 10000 milliseconds. Cancellation throws out of the wait to the handler
      // outside the loop, which ends the coroutine.
      co_await engine::Delay(engine::WaitDuration(AutoRefreshIntervalSeconds * 1000), engine::TimeKind::Scaled,
                             token);
      RefreshOffersSafely("the periodic refresh");
    }
  } catch (const engine::OperationCanceled&) {
  }
}

void OffersController::RefreshOffersSafely(const char* caller) {
  try {
    RefreshOffers();
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("[OffersController] ") + caller + " failed at '" + _refreshingId +
                       "': " + error.what());
  } catch (...) {
    engine::Log::Error(std::string("[OffersController] ") + caller + " failed at '" + _refreshingId + "'");
  }
  // Cleared only now, because an exception leaves the id of the failing offer or group in place
  // for the messages above.
  _refreshingId.clear();
}

void OffersController::BuildLookups() {
  _offersById.clear();
  _groupsById.clear();
  // When an id occurs twice, emplace keeps the first row and ignores the later one.
  for (const OfferConfigData& offer : _dataProvider->Offers()) _offersById.emplace(offer.OfferID, offer);
  for (const OfferGroupConfigData& group : _dataProvider->Groups()) _groupsById.emplace(group.OfferGroupID, group);
  // Lookups made before the tables are ready count as unbuilt, so EnsureLookups makes them again
  // once they are.
  _lookupsBuilt = _dataProvider->IsReady();
}

void OffersController::EnsureLookups() {
  if (!_lookupsBuilt && _dataProvider->IsReady()) BuildLookups();
}

const OfferConfigData* OffersController::FindOffer(const std::string& offerId) const {
  const auto found = _offersById.find(offerId);
  return found == _offersById.end() ? nullptr : &found->second;
}

const OfferGroupConfigData* OffersController::FindGroup(const std::string& groupId) const {
  const auto found = _groupsById.find(groupId);
  return found == _groupsById.end() ? nullptr : &found->second;
}

bool OffersController::ConditionsHold(const std::string& conditions) const {
  // Every listed id as the all-of query takes it (trimmed, an id that trims to nothing fails), asked one by
  // one so the refresh builds no list.
  return ForEachOfferConditionId(conditions, [this](std::string_view listed) {
    const std::string_view id = engine::text::TrimView(listed);
    return !id.empty() && _conditions->IsConditionSatisfied(id);
  });
}

const std::string& OffersController::OfferTimerKey(const std::string& offerId) const {
  return KeptKey(_offerTimerKeys, OfferTimerPrefix, offerId);
}

const std::string& OffersController::GroupCooldownKey(const std::string& groupId) const {
  return KeptKey(_groupCooldownKeys, GroupCooldownPrefix, groupId);
}

// The buffer is moved out, not shared: a listener that calls RefreshOffers in the middle of a walk
// finds it empty and fills a list of its own. The shared pointers in the walk keep an offer alive
// after EndOffer removes it from the state.
std::vector<std::shared_ptr<ActiveOfferModel>> OffersController::TakeActiveOffers() {
  std::vector<std::shared_ptr<ActiveOfferModel>> walk = std::move(_walkBuffer);
  _walkBuffer.clear();
  const auto& running = _state->ActiveOffers();
  walk.assign(running.begin(), running.end());
  return walk;
}

void OffersController::GiveBack(std::vector<std::shared_ptr<ActiveOfferModel>> walk) {
  walk.clear();
  if (walk.capacity() > _walkBuffer.capacity()) _walkBuffer = std::move(walk);
}

bool OffersController::IsOfferExpired(const ActiveOfferModel& offer) const {
  return _timeProvider->IsExpired(OfferTimerKey(offer.OfferID));
}

// An offer whose row or group has left the tables is invalid. IsActive is not asked, so switching
// a row off stops automatic starts but does not end a run.
bool OffersController::IsOfferValid(const ActiveOfferModel& offer) const {
  const OfferConfigData* row = FindOffer(offer.OfferID);
  const OfferGroupConfigData* group = FindGroup(offer.OfferGroupID);
  if (!row || !group) return false;
  return ConditionsHold(group->Conditions) && ConditionsHold(row->Conditions);
}

bool OffersController::IsGroupOnCooldown(const std::string& groupId) const {
  bool expired = false;
  if (!_timeProvider->TryLoadEvent(GroupCooldownKey(groupId), expired)) return false;
  return !expired;
}

bool OffersController::GroupHasRunningOffer(const std::string& groupId) const {
  for (const auto& offer : _state->ActiveOffers())
    if (offer && offer->OfferGroupID == groupId) return true;
  return false;
}

void OffersController::RefreshOffers() {
  // Without its tables the save's offers are kept as they are until the tables are read.
  if (!_dataProvider->IsReady()) return;
  EnsureLookups();
  std::vector<std::shared_ptr<ActiveOfferModel>> walk = TakeActiveOffers();
  for (auto it = walk.rbegin(); it != walk.rend(); ++it) {
    const auto& offer = *it;
    if (!offer) continue;
    _refreshingId = offer->OfferID;
    if (IsOfferExpired(*offer)) EndOffer(offer);
  }
  GiveBack(std::move(walk));
  // The list is taken anew because EndOffer may have started successors, which this pass checks as
  // well. Entries that a listener ended meanwhile need no check here: EndOffer returns when the
  // offer is no longer in the state.
  walk = TakeActiveOffers();
  for (auto it = walk.rbegin(); it != walk.rend(); ++it) {
    const auto& offer = *it;
    if (!offer) continue;
    _refreshingId = offer->OfferID;
    if (!IsOfferValid(*offer)) EndOffer(offer);
  }
  GiveBack(std::move(walk));
  for (const OfferGroupConfigData& group : _dataProvider->Groups()) {
    _refreshingId = group.OfferGroupID;
    if (!GroupHasRunningOffer(group.OfferGroupID)) TryStartOfferForGroup(group.OfferGroupID);
  }
  _refreshingId.clear();
}

void OffersController::CheckExpiredOffers() {
  const std::vector<std::shared_ptr<ActiveOfferModel>> walk = _state->ActiveOffers();
  for (auto it = walk.rbegin(); it != walk.rend(); ++it)
    if (*it && IsOfferExpired(**it)) EndOffer(*it);
}

// Table order is priority: the first row that passes every check is started, and the rows after it
// are not looked at.
bool OffersController::TryStartOfferForGroup(const std::string& groupId) {
  const OfferGroupConfigData* group = FindGroup(groupId);
  if (!group) return false;
  if (GroupHasRunningOffer(groupId)) return false;
  if (IsGroupOnCooldown(groupId)) return false;
  if (!ConditionsHold(group->Conditions)) return false;
  const auto& counts = _state->OfferPurchaseCounts();
  const auto& expired = _state->ExpiredOfferIds();
  for (const OfferConfigData& offer : _dataProvider->Offers()) {
    if (!offer.IsActive || offer.OfferGroupID != groupId) continue;
    const auto count = counts.find(offer.OfferID);
    const std::int32_t bought = count == counts.end() ? 0 : count->second;
    // A limit of 0 or less means no limit; with a limit of 2, a saved count of 2 skips the row.
    // The saved count goes on from run to run, unlike the model's PurchaseCount, which StartOffer
    // sets to 0.
    if (offer.OfferBuyAmountMax > 0 && bought >= offer.OfferBuyAmountMax) continue;
    if (!ConditionsHold(offer.Conditions)) continue;
    if (std::find(expired.begin(), expired.end(), offer.OfferID) != expired.end()) continue;
    const OfferGroupConfigData groupRow = *group;
    StartOffer(offer, groupRow);
    return true;
  }
  return false;
}

// The event is raised last, so listeners find the run already saved and its timer requested.
void OffersController::StartOffer(const OfferConfigData& offer, const OfferGroupConfigData& group) {
  const engine::DateTime now = TimeManager::UtcNow();
  auto model = std::make_shared<ActiveOfferModel>();
  model->OfferID = offer.OfferID;
  model->OfferGroupID = group.OfferGroupID;
  model->PurchaseCount = 0;
  _state->AddActiveOffer(model);
  _state->SetOfferFirstOpenUtcIfAbsent(offer.OfferID, now);
  // A duration of 0 or less becomes 1440 minutes, one day.
  const std::int32_t minutes = offer.OfferDurationM > 0 ? offer.OfferDurationM : 1440;
  _timeProvider->TryStartEvent(OfferTimerKey(offer.OfferID), now, OfferMinutes(minutes));
  SubscribeExpiry(offer.OfferID);
  // This cooldown counts from the start of the run, not its end: 60 minutes beside a 30-minute run
  // leave the group 30 more minutes of rest, while 20 minutes are over before the run is.
  if (group.OfferGroupCooldownAfterShowM > 0)
    _timeProvider->TryStartEvent(GroupCooldownKey(group.OfferGroupID), now,
                                 OfferMinutes(group.OfferGroupCooldownAfterShowM));
  const ActiveOfferModel started = *model;
  _onOfferStarted.Raise(started);
}

// The offer is read after its removal, so callers pass a pointer they hold themselves, not a
// reference into the state's own list. The membership check makes a repeated end do nothing. The
// successor is tried after the event, so listeners hear of the end before the next start.
void OffersController::EndOffer(const std::shared_ptr<ActiveOfferModel>& offer) {
  const auto& running = _state->ActiveOffers();
  if (std::find(running.begin(), running.end(), offer) == running.end()) return;
  _state->RemoveActiveOffer(offer);
  const ActiveOfferModel ended = *offer;
  _onOfferEnded.Raise(ended);
  TryStartOfferForGroup(ended.OfferGroupID);
}

void OffersController::SubscribeExpiry(const std::string& offerId) {
  const std::string key = OfferTimerKey(offerId);
  // Only the latest subscription of an offer acts: a run started again before its timer ran out subscribes
  // to the same timer once more, and its one signal must end that run once, not also the run it starts.
  const std::uint64_t generation = ++_expiryGenerations[offerId];
  // The callback looks the run up by id again, so an offer already ended in another way is left
  // alone. The handle is kept until Dispose, because the callback uses this object.
  _timerSubscriptions.push_back(_timeProvider->OnEventExpired(key).Take(1).Subscribe([this, offerId, generation] {
    const auto current = _expiryGenerations.find(offerId);
    if (current == _expiryGenerations.end() || current->second != generation) return;
    std::shared_ptr<ActiveOfferModel> running;
    if (TryGetActiveOffer(offerId, running)) EndOffer(running);
  }));
}

bool OffersController::TryGetActiveOffer(const std::string& offerId, std::shared_ptr<ActiveOfferModel>& offer) const {
  for (const auto& running : _state->ActiveOffers()) {
    if (running && running->OfferID == offerId) {
      offer = running;
      return true;
    }
  }
  offer = nullptr;
  return false;
}

ITimeProvider::TimeLeft OffersController::GetOfferTimeLeft(const std::string& offerId) {
  return _timeProvider->GetTimeLeft(OfferTimerKey(offerId));
}

bool OffersController::TryPurchaseOffer(const std::string& offerId) {
  std::shared_ptr<ActiveOfferModel> run;
  if (!TryGetActiveOffer(offerId, run)) return false;
  const OfferConfigData* row = FindOffer(offerId);
  if (!row) return false;
  const std::int32_t max = row->OfferBuyAmountMax;
  const auto& counts = _state->OfferPurchaseCounts();
  const auto found = counts.find(offerId);
  const std::int32_t bought = found == counts.end() ? 0 : found->second;
  if (max >= 1 && bought >= max) return false;
  // The saved total decides whether a purchase is allowed, the run's own count whether the run
  // ends. With a limit of 1 and nothing bought, both become 1 and the run ends below; with a limit
  // of 0 or less, purchases do not end it.
  _state->SetOfferPurchaseCount(offerId, bought + 1);
  run->PurchaseCount += 1;
  // The cooldown is requested before EndOffer below, which looks for a successor in the group at
  // once and has to see the rest already begun.
  if (const OfferGroupConfigData* group = FindGroup(run->OfferGroupID); group && group->OfferGroupCooldownAfterBuyM > 0)
    _timeProvider->TryStartEvent(GroupCooldownKey(group->OfferGroupID), TimeManager::UtcNow(),
                                 OfferMinutes(group->OfferGroupCooldownAfterBuyM));
  const ActiveOfferModel purchased = *run;
  _onOfferPurchased.Raise(purchased);
  if (max >= 1 && run->PurchaseCount >= max) EndOffer(run);
  return true;
}

// Passes over checks that TryStartOfferForGroup makes: active flag, purchase limit, conditions and
// cooldown do not count here, but ready tables and both rows are required. An offer that already
// runs answers true and keeps its timer.
bool OffersController::TryForceActivateOffer(const std::string& offerId) {
  EnsureLookups();
  if (!_dataProvider->IsReady() || offerId.empty()) return false;
  const OfferConfigData* row = FindOffer(offerId);
  if (!row) return false;
  const OfferGroupConfigData* group = FindGroup(row->OfferGroupID);
  if (!group) return false;
  std::shared_ptr<ActiveOfferModel> running;
  if (TryGetActiveOffer(offerId, running)) return true;
  const OfferConfigData offer = *row;
  const OfferGroupConfigData groupRow = *group;
  _state->ClearOfferExpired(offerId);
  const std::vector<std::shared_ptr<ActiveOfferModel>> walk = _state->ActiveOffers();
  for (auto it = walk.rbegin(); it != walk.rend(); ++it)
    if (*it && (*it)->OfferGroupID == groupRow.OfferGroupID) EndOffer(*it);
  StartOffer(offer, groupRow);
  return true;
}

// Chosen by two flags of the row alone: an offer need not be running or meet its conditions. Whole
// rows are copied, in table order.
std::vector<OfferConfigData> OffersController::GetAvailableShopOffers() const {
  std::vector<OfferConfigData> rows;
  for (const OfferConfigData& offer : _dataProvider->Offers())
    if (offer.IsActive && offer.AvailableInShop) rows.push_back(offer);
  return rows;
}
