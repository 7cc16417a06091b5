/*
 * Runs one achievement: its tracker counts progress, while its state lives in the achievements
 * storage and is read from there on each query. Init must come first, as it stores the definition
 * and creates the tracker that Activate starts. Counted events go to the achievement manager
 * through OnGoalCallback. ShowScreen hands a snapshot of all this to the details screen, whose
 * claim callbacks lead back to the manager.
 */
#include "goals/achievements/Achievement.h"

#include <utility>

#include "core/ServiceLocator.h"
#include "engine/task/Task.h"
#include "goals/achievements/AchievementManager.h"
#include "goals/achievements/IAchievementScreenController.h"
#include "goals/achievements/IAchievementsLocalizationProvider.h"
#include "goals/achievements/IAchievementsStorage.h"

// The service is looked up on first use and kept once found; a failed lookup is tried again on the
// next call.
IAchievementsStorage* Achievement::Storage() const {
  if (!_storage) _storage = LocatedService<IAchievementsStorage>();
  return _storage.get();
}

// Without storage the state reads as None and SetState has no effect.
EAchievementState Achievement::State() const {
  const IAchievementsStorage* storage = Storage();
  return storage ? storage->GetState(info.Id) : EAchievementState::None;
}

void Achievement::SetState(EAchievementState state) {
  if (IAchievementsStorage* storage = Storage()) storage->SetState(info.Id, state);
}

float Achievement::Progress() const {
  // Returns the very constant IsCompleted compares with, so the exact float comparison holds.
  if (IsCompletedByCheat) return CompletedAchievementProgress;
  return goalEvent ? goalEvent->Progress() : 0.0f;
}

int Achievement::Goal() const { return goalEvent ? goalEvent->Goal() : 0; }

// A stored Completed or Claimed state wins over the tracker, so a finished achievement stays
// finished even if its progress reads lower.
bool Achievement::IsCompleted() const {
  const EAchievementState state = State();
  return Progress() == CompletedAchievementProgress || state == EAchievementState::Completed ||
         state == EAchievementState::Claimed;
}

void Achievement::Init(AchievementInfoData definition) {
  info = std::move(definition);
  goalEvent = EventTracker::CreateEventTracker(info.Goal.type);
  // The callback captures a raw `this`, so the tracker must not report after the achievement is
  // gone.
  if (goalEvent) goalEvent->Init(info.Goal, [this](EventTracker&) { OnGoalCallback(); });
  // Catches up an achievement that is still stored as Active although its goal is already met.
  if (State() == EAchievementState::Active && ReachedGoal()) SetState(EAchievementState::Completed);
}

void Achievement::OnGoalCallback() {
  if (AchievementManager::inst) AchievementManager::inst->OnAchievementUpdated(*this);
}

void Achievement::Activate() {
  const EAchievementState state = State();
  if (state == EAchievementState::Completed || state == EAchievementState::Claimed) return;
  // The flag is true only while the state is None. The first activation passes true and stores
  // Active, so the next one passes false. The state is therefore read before SetState changes it.
  if (goalEvent) goalEvent->Activate(state == EAchievementState::None);
  SetState(EAchievementState::Active);
}

void Achievement::Deactivate() {
  if (goalEvent) goalEvent->Deactivate();
}

std::shared_ptr<EventTrackerData> Achievement::GetGoalEventData() const {
  return goalEvent ? goalEvent->GetData() : nullptr;
}

void Achievement::SetGoalData(std::shared_ptr<EventTrackerData> data) {
  if (goalEvent) goalEvent->SetData(std::move(data));
}

void Achievement::SyncProgressFromGameState() {
  if (goalEvent) goalEvent->CallOldProgressCheck();
}

void Achievement::ShowScreen(std::function<void()> hideCallback, std::function<void()> claimedCallback) {
  const auto screen = LocatedService<IAchievementScreenController>();
  if (!screen) return;
  ScreenWithRewardsData data;
  data.Id = info.Id;
  data.eventType = info.Goal.type;
  data.progress = Progress();
  data.goal = Goal();
  data.goalItem = info.Goal.item;
  data.goalValue = info.Goal.value;
  // Looked up at each opening, as the texts follow the current language.
  if (const auto texts = LocatedService<IAchievementsLocalizationProvider>()) {
    data.desc = texts->GetAchievementDescr(info);
    data.descShort = texts->GetAchievementTitle(info.Id);
  }
  data.RewardContainer = info.Rewards;
  data.image = info.Image;
  // The screen may outlive this achievement (a cloud save rebuilds the list): a claim then pays nothing.
  const std::weak_ptr<Achievement> weak = weak_from_this();
  // The weak pointer is empty unless a shared_ptr owns this achievement. The caller's
  // claimedCallback runs even when nothing could be claimed.
  data.callback = [weak, claimedCallback] {
    const auto self = weak.lock();
    if (self && AchievementManager::inst) AchievementManager::inst->ClaimRewards(*self);
    if (claimedCallback) claimedCallback();
  };
  data.doubleCallback = [weak, claimedCallback] {
    const auto self = weak.lock();
    // Passes the shared pointer, not a reference as above, because the claim is a task that nobody
    // here waits for.
    if (self && AchievementManager::inst) AchievementManager::inst->ClaimRewardsWithAdvertisment(self).Forget();
    if (claimedCallback) claimedCallback();
  };
  data.hideCallback = std::move(hideCallback);
  // Read once at opening; a later claim does not change this copy.
  data.hasClaimedReward = State() == EAchievementState::Claimed;
  data.advertismentMultiplier = info.AdvertismentMultiplier;
  screen->OpenAsync(std::move(data)).Forget();
}
