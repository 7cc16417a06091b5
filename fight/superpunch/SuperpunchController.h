#pragma once

#include <cstdint>
#include <memory>

#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "fight/ISuperpunchController.h"
#include "startup/foundation/Initializables.h"

class CurrencyOpArgs;
class FightManager;
class IEnergyController;
class IHeroController;
class ISuperkickDataProvider;
class IUniversalConditionsController;

// The superpunch's rules for the life of the app: unlock, the per-fight limit, the cost and its refund, the
// choice of the ally, the slowed time and the armed blow. The cost is consumed only by a landed blow; every
// other way out of the dial or the armed state gives it back. Main thread only.
class SuperpunchController final : public ISuperpunchController, public IInitializable {
 public:
  // The post-zoom time scale is half the slow-down, kept within these bounds.
  static constexpr float MinPostZoomTimeScale = 0.03f;
  static constexpr float MaxPostZoomTimeScale = 1.0f;
  // The wait before the post-zoom slow-down when no dial is registered.
  static constexpr float DefaultZoomDuration = 0.2f;

  using Inject = engine::di::Deps<ISuperkickDataProvider, IEnergyController, IHeroController,
                                  IUniversalConditionsController>;
  using Interfaces = engine::di::Implements<ISuperpunchController, IInitializable>;

  SuperpunchController(std::shared_ptr<ISuperkickDataProvider> dataProvider,
                       std::shared_ptr<IEnergyController> energyController,
                       std::shared_ptr<IHeroController> heroController,
                       std::shared_ptr<IUniversalConditionsController> universalConditionsController);
  ~SuperpunchController() override;

  void Initialize() override;
  bool IsUnlockConditionSatisfied();

  std::int32_t SuperpunchCount() const override { return _superpunchCount; }
  std::int32_t MaxSuperpunchPerFight() const override { return _maxSuperpunchPerFight; }
  bool IsMinigameActive() const override { return _superpunchMinigameActive; }
  SuperkickData CurrentData() const override { return _currentSuperkickData; }
  void ResetForNewFight() override;
  bool CanActivateSuperpunch() override;
  bool TryActivateSuperpunch() override;
  void ExecuteSuperpunch(float damageMultiplier) override;
  void CancelSuperpunch() override;
  bool IsSuperpunchInProgress() const override { return _superpunchInProgress; }
  void SetView(SuperpunchView* view) override;
  void OnSuperpunchApplied() override;
  void OnSuperpunchOwnerDied(Fighter& fighter) override;

  // The time scale the post-zoom slow-down sets for a slow-down factor.
  static float PostZoomTimeScale(float timeSlowdownFactor);

 private:
  std::int32_t CurrentHeroLevel() const;
  Fighter* ChooseFighter() const;
  void Spend();
  void Refund();
  void ChangeResource(std::int32_t amount);
  std::string FightTypeName() const;
  void KillPostZoomSlowdown();
  void HideViewAndRestoreCamera();
  static void RefreshHudButton();

  std::shared_ptr<ISuperkickDataProvider> _dataProvider;
  std::shared_ptr<IEnergyController> _energyController;
  std::shared_ptr<IHeroController> _heroController;
  std::shared_ptr<IUniversalConditionsController> _universalConditionsController;

  std::int32_t _superpunchCount = 0;
  std::int32_t _maxSuperpunchPerFight = 3;
  bool _superpunchMinigameActive = false;
  bool _superpunchInProgress = false;
  bool _resourcesSpent = false;
  engine::Ref<Fighter> _selectedFighterForSuperpunch;
  engine::Ref<FightManager> _fightManager;
  SuperkickData _currentSuperkickData;
  float _originalTimeScale = 1;
  engine::Ref<SuperpunchView> _superpunchView;
  engine::tween::TweenPtr _postZoomSlowdownTween;
  engine::Ref<Fighter> _superpunchOwnerFighter;
  // Cleared at destruction, so a pending slow-down fired later finds no controller.
  std::shared_ptr<SuperpunchController*> _alive;
};
