#pragma once

#include <map>
#include <memory>
#include <vector>

#include "board/IJailController.h"
#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "goals/achievements/Achievement.h"
#include "goals/achievements/IAchievementManager.h"
#include "goals/achievements/ILiveAchievements.h"
#include "goals/trackers/EEventTrackerType.h"
#include "ui/EGameUIState.h"

class IAchievementsDataProvider;
class IAchievementsStorage;
class IAdRewardController;
class IAnnouncementBanner;
class IHudState;
class IPremiumService;
class IRewardController;
class IRewardPopupController;
class ITutorialController;
class CurrencyOpArgs;

// Runs the game scene's achievements: rebuilds them from the save at start and after a cloud save, lets
// their trackers count, completes them once no tutorial runs, announces a completion on the HUD banner
// (at once on a free board, else when the HUD next shows the board outside jail) and pays their claims,
// plain or multiplied by a rewarded ad. A component of the game scene; others reach it through `inst`.
class AchievementManager final : public engine::Component, public IAchievementManager {
 public:
  static constexpr float BannerDelaySeconds = 0.2f;

  static inline AchievementManager* inst = nullptr;

  void Construct(engine::di::Optional<IJailController> jailController);
  using InjectMethod = engine::di::Method<&AchievementManager::Construct>;

  ~AchievementManager() override;

  // The services from the service locator.
  void Init() override;
  void Init(std::shared_ptr<IAchievementsStorage> achievementsStorage, std::shared_ptr<IPremiumService> premiumService,
            std::shared_ptr<IRewardController> rewardController, std::shared_ptr<ITutorialController> tutorialController,
            std::shared_ptr<IRewardPopupController> rewardPopupController,
            std::shared_ptr<IAdRewardController> adRewardController,
            std::shared_ptr<IAchievementsDataProvider> achievementsDataProvider);

  const std::vector<std::shared_ptr<Achievement>>& Achievements() const { return _achievements; }
  // Saves one achievement's progress and completes it when it reached its goal outside a tutorial.
  void OnAchievementUpdated(Achievement& achievement);
  bool CheckAchievementsToClaim() const override;
  // Pays a completed achievement once, with the reward presentation.
  void ClaimRewards(Achievement& achievement);
  // Pays once silently, then trades an ad for the multiplied rewards and presents what was granted.
  engine::Task<> ClaimRewardsWithAdvertisment(std::shared_ptr<Achievement> achievement);
  // Developer completion, whatever the state; an error line for an id not on the list.
  void CompleteAchievement(const std::string& achievementId);

  // Completions waiting for the HUD to show the board.
  std::size_t WaitingBanners() const { return _onHeroStopCallbacks.size(); }

 protected:
  void OnDestroy() override;

 private:
  struct WaitingBanner {
    engine::Event<EGameUIState>* event = nullptr;
    engine::SubscriptionToken token{};
  };

  void OnAchievementComplete(Achievement& achievement);
  bool CanShowAchievementScreen() const;
  void OnUiStateChanged(EGameUIState state, Achievement* achievement);
  void CompleteEligibleAchievements();
  void CheckAchievementCompletion(EEventTrackerType eventTrackerType);
  bool TutorialIsActive() const;
  bool HeldInJail() const;
  void DrawBanner(Achievement& achievement);
  engine::Routine DrawBannerLater(std::shared_ptr<Achievement> achievement);
  void DropWaitingBanners();
  std::shared_ptr<Achievement> Find(const Achievement* achievement) const;
  // Marks it claimed and stops its tracker; false, with a warning, when it was claimed already.
  bool BeginClaim(Achievement& achievement, RewardContainerList& rewards, std::vector<CurrencyOpArgs>& args);
  static void RefreshProfileBadge();

  std::vector<std::shared_ptr<Achievement>> _achievements;
  std::map<const Achievement*, WaitingBanner> _onHeroStopCallbacks;
  engine::Ref<engine::Object> _hudObject;
  std::shared_ptr<IAchievementsStorage> _achievementsStorage;
  std::shared_ptr<IPremiumService> _premiumService;
  std::shared_ptr<IRewardController> _rewardController;
  std::shared_ptr<ITutorialController> _tutorialController;
  std::shared_ptr<IRewardPopupController> _rewardPopupController;
  std::shared_ptr<IAdRewardController> _adRewardController;
  std::shared_ptr<IAchievementsDataProvider> _achievementsDataProvider;
  std::shared_ptr<IJailController> _jailController;
  bool _subscribedToPassTutor = false;
};

// The scene's running achievements, read from the manager in use; none while there is no manager.
class LiveAchievements final : public ILiveAchievements {
 public:
  using Interfaces = engine::di::Implements<ILiveAchievements>;
  std::vector<std::shared_ptr<ILiveAchievement>> Achievements() const override;
};
