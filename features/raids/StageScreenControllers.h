/*
 * Declares the controllers of four raid screens: enemy info, fight, raid completion and healing
 * for an ad. They share one pattern: injected services are held by shared pointer, the view is an
 * engine reference fetched on showing and tested before use, and closing goes through the common
 * screen controller. The three with coroutines derive from enable_shared_from_this and must
 * therefore be owned by a shared_ptr, or shared_from_this throws.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/TaskFwd.h"
#include "features/raids/IStageScreenControllers.h"
#include "features/raids/IRaidScreenController.h"

class IAdsController;
class IEnemyDeckController;
class ILocalization;
class IPremiumService;
class IRaidController;
class IRaidEventsDataProvider;
class IRaidPlayerHealthController;
class IRaidRewardProvider;
class RaidCompleteScreen;
class RaidEnemyInfoScreen;
class RaidFightScreen;
class RaidHealForAdScreen;

// Shows a list of enemy cards with the current stage's rewards. ShowCurrentEnemies builds the list
// from the stage's gang and passes it to Show.
class EnemyInfoScreenController final : public IEnemyInfoScreenController,
                                        public std::enable_shared_from_this<EnemyInfoScreenController> {
 public:
  using Inject = engine::di::Deps<IRaidScreenController, IRaidController, IRaidRewardProvider, IEnemyDeckController>;
  using Interfaces = engine::di::Implements<IEnemyInfoScreenController>;

  EnemyInfoScreenController(std::shared_ptr<IRaidScreenController> screens, std::shared_ptr<IRaidController> raid,
                            std::shared_ptr<IRaidRewardProvider> rewards, std::shared_ptr<IEnemyDeckController> enemies);

  engine::Task<> Show(std::vector<DromakCardDrawerData> entries) override;
  engine::Task<> ShowCurrentEnemies() override;
  // Not part of the overrides, so it is called through the concrete type.
  void Hide();

 private:
  std::shared_ptr<IRaidScreenController> _screens;
  std::shared_ptr<IRaidController> _raid;
  std::shared_ptr<IRaidRewardProvider> _rewards;
  std::shared_ptr<IEnemyDeckController> _enemies;
  engine::Ref<RaidEnemyInfoScreen> _screen;
};

// Has no coroutine and so needs no shared pointer to itself.
class FightScreenController final : public IFightScreenController {
 public:
  using Inject = engine::di::Deps<IRaidScreenController>;
  using Interfaces = engine::di::Implements<IFightScreenController>;

  explicit FightScreenController(std::shared_ptr<IRaidScreenController> screens);

  void Show() override;
  void Hide() override;

 private:
  // Receives closings of every screen type and reacts only to the fight screen.
  void OnScreenClosed(ERaidScreenType type);

  std::shared_ptr<IRaidScreenController> _screens;
  engine::Ref<RaidFightScreen> _screen;
};

// Show only displays the result; ShowAndWaitClose also attaches the close handling and finishes
// once the screen is closed.
class CompleteRaidScreenController final : public ICompleteRaidScreenController,
                                           public std::enable_shared_from_this<CompleteRaidScreenController> {
 public:
  using Inject = engine::di::Deps<IRaidScreenController, IRaidController, IRaidEventsDataProvider, ILocalization>;
  using Interfaces = engine::di::Implements<ICompleteRaidScreenController>;

  CompleteRaidScreenController(std::shared_ptr<IRaidScreenController> screens, std::shared_ptr<IRaidController> raid,
                               std::shared_ptr<IRaidEventsDataProvider> events,
                               std::shared_ptr<ILocalization> localization);
  // Drops the subscriptions this object holds on the shared close event.
  ~CompleteRaidScreenController() override;

  engine::Task<> ShowAndWaitClose() override;
  void Show() override;
  void Hide() override;

 private:
  void OnCloseClicked();
  void OnScreenClosed(ERaidScreenType type);
  // Ends a pending wait; does nothing before the first ShowAndWaitClose and has no effect on a
  // wait already ended.
  void Complete();

  std::shared_ptr<IRaidScreenController> _screens;
  std::shared_ptr<IRaidController> _raid;
  std::shared_ptr<IRaidEventsDataProvider> _events;
  std::shared_ptr<ILocalization> _localization;
  engine::Ref<RaidCompleteScreen> _screen;
  // Empty until the first wait, then kept after it ends and replaced by the next one.
  std::optional<engine::TaskCompletionSource<bool>> _closeCompletionSource;
};

// Heals all units after a successful rewarded ad, then tells its listeners and the caller of Show.
class HealForAdScreenController final : public IHealForAdScreenController,
                                        public std::enable_shared_from_this<HealForAdScreenController> {
 public:
  // The placement name handed to the ads controller with each request.
  static constexpr const char* Placement = "RaidAdsHeal";

  using Inject =
      engine::di::Deps<IRaidScreenController, IRaidPlayerHealthController, IAdsController, IPremiumService>;
  using Interfaces = engine::di::Implements<IHealForAdScreenController>;

  HealForAdScreenController(std::shared_ptr<IRaidScreenController> screens,
                            std::shared_ptr<IRaidPlayerHealthController> health, std::shared_ptr<IAdsController> ads,
                            std::shared_ptr<IPremiumService> premium);

  // Raised after the healing and before the callback given to Show.
  engine::Event<>& OnAdsHealReceived() override { return _onAdsHealReceived; }
  void Show(std::function<void()> onPurchaseSuccess) override;
  void Hide() override;

 private:
  void OnScreenClosed(ERaidScreenType type);
  void HandleAdPurchase();
  // Runs detached from the tap that started it, so it keeps the controller alive by itself.
  engine::Task<> HandleAdPurchaseAsync();

  std::shared_ptr<IRaidScreenController> _screens;
  std::shared_ptr<IRaidPlayerHealthController> _health;
  std::shared_ptr<IAdsController> _ads;
  std::shared_ptr<IPremiumService> _premium;
  engine::Ref<RaidHealForAdScreen> _screen;
  // Belongs to the latest Show and stays stored after the screen closes, so an ad that finishes
  // later can still call it.
  std::function<void()> _onPurchaseSuccess;
  engine::Event<> _onAdsHealReceived;
  // One ad at a time: taps while one is shown start nothing.
  bool _adInFlight = false;
};
