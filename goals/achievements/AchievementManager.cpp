/*
 * Keeps the list of live achievements in step with the save and moves each through Active,
 * Completed and Claimed. Init rebuilds the list from saved entries and definitions, then starts
 * the trackers. Afterwards a tracker update, the end of the tutorial or the developer command
 * leads to OnAchievementComplete, which draws the banner at once or parks it until the HUD state
 * allows it. Both claims go through BeginClaim, which marks the achievement before anything is
 * paid. States change before the events they cause, because handlers may call back into the
 * manager.
 */
#include "goals/achievements/AchievementManager.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "board/IJailController.h"
#include "core/MEvent.h"
#include "core/ServiceLocator.h"
#include "core/playevents/PlayEvent.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/presentation/IRewardPopupController.h"
#include "economy/rewards/IRewardController.h"
#include "engine/Log.h"
#include "engine/task/Routine.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/offers/IAdRewardController.h"
#include "features/shop/IPremiumService.h"
#include "goals/achievements/AchievementAnnouncement.h"
#include "goals/achievements/IAchievementsDataProvider.h"
#include "goals/achievements/IAchievementsStorage.h"
#include "goals/announcements/IAnnouncementBanner.h"
#include "ui/IHudState.h"
#include "ui/tutorial/ITutorialController.h"

void AchievementManager::Construct(engine::di::Optional<IJailController> jailController) {
  _jailController = std::move(jailController);
}

AchievementManager::~AchievementManager() {
  if (_subscribedToPassTutor) MEvent::Unsubscribe<PlayEvent_PassTutor>(this);
  DropWaitingBanners();
  // Cleared only when it still points here: a newer manager may have taken `inst` over in its
  // Init.
  if (inst == this) inst = nullptr;
}

void AchievementManager::OnDestroy() {
  if (_subscribedToPassTutor) MEvent::Unsubscribe<PlayEvent_PassTutor>(this);
  _subscribedToPassTutor = false;
  DropWaitingBanners();
}

void AchievementManager::Init() {
  // A controller injected through Construct wins; the locator only fills the gap.
  if (!_jailController) _jailController = LocatedService<IJailController>();
  Init(LocatedService<IAchievementsStorage>(), LocatedService<IPremiumService>(), LocatedService<IRewardController>(),
       LocatedService<ITutorialController>(), LocatedService<IRewardPopupController>(),
       LocatedService<IAdRewardController>(), LocatedService<IAchievementsDataProvider>());
}

void AchievementManager::Init(std::shared_ptr<IAchievementsStorage> achievementsStorage,
                              std::shared_ptr<IPremiumService> premiumService,
                              std::shared_ptr<IRewardController> rewardController,
                              std::shared_ptr<ITutorialController> tutorialController,
                              std::shared_ptr<IRewardPopupController> rewardPopupController,
                              std::shared_ptr<IAdRewardController> adRewardController,
                              std::shared_ptr<IAchievementsDataProvider> achievementsDataProvider) {
  _achievementsStorage = std::move(achievementsStorage);
  _premiumService = std::move(premiumService);
  _rewardController = std::move(rewardController);
  _tutorialController = std::move(tutorialController);
  _rewardPopupController = std::move(rewardPopupController);
  _adRewardController = std::move(adRewardController);
  _achievementsDataProvider = std::move(achievementsDataProvider);
  inst = this;

  // Init can run again on the same manager. Without this teardown the tutorial event would be
  // handled twice, and old achievements still owned elsewhere would go on counting beside their
  // replacements.
  if (_subscribedToPassTutor) MEvent::Unsubscribe<PlayEvent_PassTutor>(this);
  for (const auto& achievement : _achievements) achievement->Deactivate();
  _achievements.clear();
  DropWaitingBanners();
  MEvent::Subscribe<PlayEvent_PassTutor>(this, [this](const PlayEvent_PassTutor&) { CompleteEligibleAchievements(); });
  _subscribedToPassTutor = true;
  // Without storage or definitions the list stays empty, but `inst` and the tutorial subscription
  // are already in place.
  if (!_achievementsStorage || !_achievementsDataProvider) return;

  // The saved entries, in save order. A copy: the entries of new definitions are added below.
  const std::vector<AchievementEntryPtr> saved = _achievementsStorage->AchievementsData();
  for (const AchievementEntryPtr& entry : saved) {
    if (!entry) continue;
    const std::optional<AchievementInfoData> info = _achievementsDataProvider->GetAchievementInfo(entry->Id);
    // An entry skipped here or below stays in the save untouched. The second loop finds its id in
    // `saved`, so it gets no fresh entry either and the achievement is simply not live.
    if (!info) continue;
    const std::type_info* dataType = EventTrackerTypeExtensions::GetTrackerDataType(info->Goal.type);
    if (!entry->GoalData || !dataType) continue;
    const auto& goalData = *entry->GoalData;
    // Compares the exact dynamic type, so progress saved for another kind of goal is never handed
    // to this tracker.
    if (typeid(goalData) != *dataType) continue;
    auto achievement = std::make_shared<Achievement>();
    // Init creates the tracker, so it must come before the saved progress is given to it. The
    // state is compared with the progress only after both steps: a Completed entry whose tracker
    // now reads 0.5 goes back to Active.
    achievement->Init(*info);
    achievement->SetGoalData(entry->GoalData);
    // A claimed achievement stays claimed whatever its progress reads now: putting it back to Active would
    // let it be completed and paid a second time.
    if (achievement->State() == EAchievementState::Completed && !achievement->ReachedGoal()) {
      achievement->SetState(EAchievementState::Active);
      _achievementsStorage->UpdateAchievementData(achievement->info.Id, achievement->GetGoalEventData());
    }
    // The opposite correction, for an Active entry whose saved progress already reads 1. It only
    // sets the state: no completion event and no banner, unlike OnAchievementComplete.
    if (achievement->State() == EAchievementState::Active && achievement->ReachedGoal())
      achievement->SetState(EAchievementState::Completed);
    _achievements.push_back(std::move(achievement));
  }

  for (const AchievementInfoData& info : _achievementsDataProvider->AchievementsInfos()) {
    const bool live = std::any_of(_achievements.begin(), _achievements.end(),
                                  [&](const auto& each) { return each->info.Id == info.Id; });
    const bool savedId = std::any_of(saved.begin(), saved.end(),
                                     [&](const AchievementEntryPtr& each) { return each && each->Id == info.Id; });
    if (live || savedId) continue;
    auto achievement = std::make_shared<Achievement>();
    achievement->Init(info);
    auto entry = std::make_shared<AchievementEntry>();
    entry->Id = info.Id;
    entry->State = EAchievementState::Active;
    entry->GoalData = achievement->GetGoalEventData();
    // The entry must be stored before the check below, because the achievement reads and writes
    // its state through the saved entry of its id.
    _achievementsStorage->AddAchievementData(entry);
    _achievements.push_back(achievement);
    CheckAchievementCompletion(info.Goal.type);
  }

  // These two kinds are recounted from the game state before activation, so the checks after it
  // see current progress.
  std::vector<Achievement*> homes;
  std::vector<Achievement*> dromaks;
  for (const auto& achievement : _achievements) {
    if (achievement->info.Goal.type == EEventTrackerType::UpgradeHome) homes.push_back(achievement.get());
    if (achievement->info.Goal.type == EEventTrackerType::UpgradeDromak) dromaks.push_back(achievement.get());
  }
  for (Achievement* achievement : homes) achievement->SyncProgressFromGameState();
  for (Achievement* achievement : dromaks) achievement->SyncProgressFromGameState();
  // Activation may complete or claim none of them; the copy keeps the walk safe either way.
  const auto all = _achievements;
  for (const auto& achievement : all) achievement->Activate();
  // One check completes at most one achievement of the kind, so it runs once for each. With three
  // home achievements at their goal, a single call would complete just the first.
  for (std::size_t i = 0; i < homes.size(); ++i) CheckAchievementCompletion(EEventTrackerType::UpgradeHome);
  for (std::size_t i = 0; i < dromaks.size(); ++i) CheckAchievementCompletion(EEventTrackerType::UpgradeDromak);
  RefreshProfileBadge();
}

bool AchievementManager::TutorialIsActive() const {
  return _tutorialController && _tutorialController->TutorialIsActive();
}

bool AchievementManager::HeldInJail() const {
  return _jailController && _jailController->IsPlayerInJailWithoutEscape();
}

// Progress is saved even during a tutorial, but completion is held back: the achievement stays
// Active at its goal until CompleteEligibleAchievements runs on the tutorial's end.
void AchievementManager::OnAchievementUpdated(Achievement& achievement) {
  if (_achievementsStorage) _achievementsStorage->UpdateAchievementData(achievement.info.Id, achievement.GetGoalEventData());
  if (!TutorialIsActive() && achievement.State() == EAchievementState::Active && achievement.ReachedGoal())
    OnAchievementComplete(achievement);
}

// Turns a bare address into its owning pointer, or null when the list no longer holds it. The
// address is only compared, never dereferenced, so one left from before a rebuild does no harm.
std::shared_ptr<Achievement> AchievementManager::Find(const Achievement* achievement) const {
  for (const auto& each : _achievements)
    if (each.get() == achievement) return each;
  return nullptr;
}

void AchievementManager::OnAchievementComplete(Achievement& achievement) {
  // Set before the event goes out: the completion checks look for Active, so a handler that
  // triggers another check does not complete this one again.
  achievement.SetState(EAchievementState::Completed);
  achievement.Deactivate();
  PlayEvent_AchievementComplete completed;
  completed.achievementID = achievement.info.Id;
  MEvent::Trigger(completed);
  if (CanShowAchievementScreen()) {
    DrawBanner(achievement);
    RefreshProfileBadge();
    return;
  }
  // One wait per achievement, so completing it again while it waits does not queue a second
  // banner.
  if (_onHeroStopCallbacks.count(&achievement)) return;
  const auto hud = LocatedService<IHudState>();
  engine::Event<EGameUIState>* stateChanged = hud ? hud->StateChanged() : nullptr;
  if (!stateChanged) return;
  if (_hudObject.get() != hud->HudObject()) {
    // Another HUD: the handlers on the old one went with it.
    _onHeroStopCallbacks.clear();
    _hudObject = engine::Ref<engine::Object>(hud->HudObject());
  }
  // The handler keeps only the address and does not prolong the achievement's life;
  // OnUiStateChanged looks it up with Find before drawing.
  Achievement* waiting = &achievement;
  WaitingBanner banner;
  banner.event = stateChanged;
  banner.token = stateChanged->Subscribe([this, waiting](EGameUIState state) { OnUiStateChanged(state, waiting); });
  _onHeroStopCallbacks.emplace(waiting, banner);
}

bool AchievementManager::CanShowAchievementScreen() const {
  const auto hud = LocatedService<IHudState>();
  return hud && hud->IsState(EGameUIState::Vovurido) && !HeldInJail();
}

// Handles one parked banner. Any state other than the board, or a board shown while jailed, leaves
// it subscribed for a later change. The first suitable change draws it and ends the wait, even if
// a rebuild has removed the achievement.
void AchievementManager::OnUiStateChanged(EGameUIState state, Achievement* achievement) {
  const auto hud = LocatedService<IHudState>();
  if (!hud || !hud->HudExists()) return;
  const auto found = _onHeroStopCallbacks.find(achievement);
  if (state != EGameUIState::Vovurido || found == _onHeroStopCallbacks.end() || HeldInJail()) return;
  if (std::shared_ptr<Achievement> live = Find(achievement)) StartRoutine(DrawBannerLater(std::move(live)));
  // Copied first, because erasing the entry invalidates `found` while the event and token are
  // still needed.
  const WaitingBanner banner = found->second;
  _onHeroStopCallbacks.erase(found);
  // Unsubscribing inside the event's own delivery is allowed by the event.
  banner.event->Unsubscribe(banner.token);
}

// The coroutine owns the achievement by value, so it survives the delay. DrawBanner then looks it
// up again and draws nothing if the list was rebuilt in between.
engine::Routine AchievementManager::DrawBannerLater(std::shared_ptr<Achievement> achievement) {
  co_await engine::Delay(BannerDelaySeconds);
  DrawBanner(*achievement);
}

void AchievementManager::DrawBanner(Achievement& achievement) {
  const auto banner = LocatedService<IAnnouncementBanner>();
  const std::shared_ptr<Achievement> live = Find(&achievement);
  if (banner && live) banner->Draw(std::make_shared<AchievementAnnouncement>(live));
}

void AchievementManager::DropWaitingBanners() {
  const auto hud = LocatedService<IHudState>();
  // The events belong to the HUD subscribed to; a HUD that is gone took its handlers with it.
  if (hud && _hudObject && _hudObject.get() == hud->HudObject())
    for (const auto& [achievement, banner] : _onHeroStopCallbacks) banner.event->Unsubscribe(banner.token);
  _onHeroStopCallbacks.clear();
}

// Completes the first Active achievement of the kind that reached its goal, then stops. Returning
// at once also means the walk does not continue over a list that a completion handler may have
// changed.
void AchievementManager::CheckAchievementCompletion(EEventTrackerType eventTrackerType) {
  if (TutorialIsActive()) return;
  for (const auto& achievement : _achievements) {
    if (achievement->info.Goal.type != eventTrackerType) continue;
    if (achievement->State() == EAchievementState::Active && achievement->ReachedGoal()) {
      const auto kept = achievement;
      OnAchievementComplete(*kept);
      return;
    }
  }
}

void AchievementManager::CompleteEligibleAchievements() {
  if (TutorialIsActive()) return;
  // Walks by index, re-reads the size and holds its own pointer, since handlers run by a
  // completion may alter the list and would invalidate iterators.
  for (std::size_t i = 0; i < _achievements.size(); ++i) {
    const auto achievement = _achievements[i];
    if (achievement->State() == EAchievementState::Active && achievement->ReachedGoal())
      OnAchievementComplete(*achievement);
  }
}

bool AchievementManager::CheckAchievementsToClaim() const {
  for (const auto& achievement : _achievements) {
    const EAchievementState state = achievement->State();
    if (state == EAchievementState::Completed) return true;
    // Covers an achievement at its goal but not yet Completed, such as one held Active by a
    // tutorial; it counts as claimable too.
    if (achievement->ReachedGoal() && state != EAchievementState::Claimed) return true;
  }
  return false;
}

bool AchievementManager::BeginClaim(Achievement& achievement, RewardContainerList& rewards,
                                    std::vector<CurrencyOpArgs>& args) {
  // A second claim would pay the same achievement twice.
  if (achievement.State() == EAchievementState::Claimed) {
    engine::Log::Warning("[AchievementManager]: Achievement \"" + achievement.info.Id + "\" is claimed already");
    return false;
  }
  // Marked before any payment, so a second claim made while an ad or popup is still open is
  // refused above.
  achievement.SetState(EAchievementState::Claimed);
  achievement.Deactivate();
  if (!achievement.info.Rewards || achievement.info.Rewards->empty()) {
    engine::Log::Warning("[AchievementManager]: Achievement \"" + achievement.info.Id + "\" has no rewards");
    // Still a successful claim: the callers skip the payment but raise the claim event and refresh
    // the badge.
    return true;
  }
  rewards = *achievement.info.Rewards;
  // Builds one operation record per container, matched by position: three containers give three
  // records, all naming this achievement.
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    CurrencyOpArgs op;
    op.MechanicName = EMechanicName::Achievement;
    op.MechanicDetail = EMechanicDetail::Achievement;
    op.ObjectName = achievement.info.Id;
    args.push_back(std::move(op));
  }
  return true;
}

void AchievementManager::ClaimRewards(Achievement& achievement) {
  RewardContainerList rewards;
  std::vector<CurrencyOpArgs> args;
  if (!BeginClaim(achievement, rewards, args)) return;
  if (_rewardController && !rewards.empty()) _rewardController->Claim(rewards, args, false);
  PlayEvent_ClaimReward claimed;
  claimed.sourceType = ERewardSourceType::Achievement;
  MEvent::Trigger(claimed);
  RefreshProfileBadge();
}

engine::Task<> AchievementManager::ClaimRewardsWithAdvertisment(std::shared_ptr<Achievement> achievement) {
  if (!achievement) co_return;
  RewardContainerList rewards;
  std::vector<CurrencyOpArgs> args;
  if (!BeginClaim(*achievement, rewards, args)) co_return;
  // The plain rewards are paid before the ad starts, so its outcome cannot take them back.
  if (_rewardController && !rewards.empty()) _rewardController->Claim(rewards, args, true);
  PlayEvent_ClaimReward claimed;
  claimed.sourceType = ERewardSourceType::Achievement;
  MEvent::Trigger(claimed);
  if (rewards.empty()) {
    RefreshProfileBadge();
    co_return;
  }
  const bool skipAd = _premiumService && _premiumService->IsActive();
  // Starts as the plain rewards, which the popup shows when there is no ad controller; otherwise
  // the ad's result replaces them.
  RewardContainerList shown = rewards;
  // The local copy keeps the service alive across the wait, even if Init replaces the member
  // meanwhile.
  if (const auto ads = _adRewardController) {
    engine::Task<RewardContainerList> handling =
        ads->Handle(rewards, EAdTarget::Achievement, skipAd, args, achievement->info.AdvertismentMultiplier);
    shown = co_await handling;
  }
  if (const auto popup = _rewardPopupController) {
    engine::Task<> showing = popup->Show(std::optional<RewardContainerList>(shown));
    co_await showing;
  }
  RefreshProfileBadge();
}

void AchievementManager::CompleteAchievement(const std::string& achievementId) {
  for (const auto& achievement : _achievements) {
    if (achievement->info.Id != achievementId) continue;
    const auto kept = achievement;
    // Makes the progress read as 1 whatever the tracker counted. The flag is not saved, so if the
    // achievement is left unclaimed below its goal, the next Init puts it back to Active.
    kept->IsCompletedByCheat = true;
    OnAchievementComplete(*kept);
    return;
  }
  engine::Log::Error("[AchievementManager]: There is no achievement with id \"" + achievementId + "\"");
}

void AchievementManager::RefreshProfileBadge() { IAchievementManager::ClaimableChanged().Raise(); }

// Returns a snapshot: its pointers keep these achievements alive, but a later rebuild does not
// show up in it.
std::vector<std::shared_ptr<ILiveAchievement>> LiveAchievements::Achievements() const {
  std::vector<std::shared_ptr<ILiveAchievement>> live;
  if (AchievementManager::inst)
    for (const auto& achievement : AchievementManager::inst->Achievements()) live.push_back(achievement);
  return live;
}
