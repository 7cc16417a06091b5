#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "characters/FightDromakCardDrawer.h"
#include "core/ComponentPool.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "engine/tween/Tween.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "fight/IPvpDefenceUIController.h"
#include "fight/ISuperpunchController.h"
#include "fight/MobData.h"
#include "ui/tutorial/ITutorialController.h"
#include "core/SimplePool.h"
#include "engine/animation/Animator.h"
#include "engine/math/Vector2.h"
#include "fight/presentation/FIghtSpeedButtonView.h"
#include "fight/presentation/FightAbilityBannerItemView.h"
#include "fight/presentation/FightEventText.h"
#include "fight/presentation/FightHudLayoutEntry.h"

namespace engine {
struct CameraView;
class GameObject;
class Sprite;
class RectTransform;
namespace ui {
class Scrollbar;
}  // namespace ui
}  // namespace engine
class DromakAbilitySO;
class FightDefenceModeView;
class Fighter;
class FightHudSideView;
class IAllySelectionController;
class IDemandLoader;
class IDromakShardsActiveMarker;
class IDromaksStorage;
class ILocalization;
class IMiscInfoDataProvider;
class IUniversalConditionsController;
class IUserSettingsStorage;
class SuperpunchButtonView;
class SuperpunchView;
class SpeedInfo;
class IDromakLocalizationProvider;
class IDromakVisualProvider;
class IFightEndController;
class IHeroStorage;
class IModalPopupController;
class MButton_Click;

// The screen layer of the fight scene: both sides' portrait, name, power and team health, the squad strip of
// every owned card (unselected cards pulse), the start and flee buttons and, in tester builds, instant win
// and defeat; once the fight runs, the speed row, the floating crit and dodge texts over the fighters and
// the ability banners of each side (at most two waiting and two shown, 0.4 s of game time apart). The fight manager draws it for each fight; the
// start button starts the fight and the flee button, after a question, leaves it as a defeat. It is `inst`
// from its first enabling on. Main thread only.
class FightUIView final : public engine::Component {
 public:
  static constexpr const char* BattleFleeDialogKey = "Main/battle.flee.dialog";
  static constexpr const char* FightersCommonLabel = "fighters_common";
  static constexpr const char* StartButtonId = "fight_button_start";
  static constexpr const char* FleeButtonId = "fight_button_flee";
  static constexpr const char* speedTooltipText = "Tooltips/fightspeed.";
  static constexpr const char* CritTrigger = "Fight_Crit";
  static constexpr const char* DodgeTrigger = "Fight_Dodge";
  static constexpr int MaxAbilityBannersPerSide = 2;
  static constexpr int MaxQueuedAbilityBannersPerSide = 2;
  static constexpr float AbilityBannerSpawnIntervalSeconds = 0.4f;

  static inline engine::Ref<FightUIView> inst;

  float _scaleCycleDuration = 1.0f;
  float _scaleRange = 0.9f;
  // Off: an outside controller drives the strip's selection.
  bool _useInternalSelection = true;
  std::vector<FightHudLayoutEntry> _hudLayouts;
  engine::Ref<FightDefenceModeView> _defenceMode;
  engine::Ref<engine::GameObject> gangMemberDrawerScrollParent;
  engine::Ref<engine::Transform> gangMemberDrawerContainterT;
  // The strip's visible window over its cards and the vertical scroll bar, shown only while the cards are
  // taller than the window.
  engine::Ref<engine::RectTransform> viewport;
  engine::Ref<engine::ui::Scrollbar> verticalScrollbar;
  // The card templates of the strip, plain and with character shards.
  engine::Ref<FightDromakCardDrawer> _dromakCardPrefab;
  engine::Ref<FightDromakCardDrawer> _dromakShardsCardPrefab;
  engine::Ref<MButton_Click> startFightButton;
  engine::Ref<MButton_Click> fleeFightButton;
  engine::Ref<MButton_Click> winFightButton;
  engine::Ref<MButton_Click> defeatFightButton;
  // One button per fight speed, in speed order; the fight manager switches them off at the fight's end.
  std::vector<engine::Ref<FIghtSpeedButtonView>> SpeedButtons;
  // The superpunch's button and its dial.
  engine::Ref<SuperpunchButtonView> superpunchButton;
  engine::Ref<SuperpunchView> superpunchView;
  // The floating text: an animated text with one state per trigger, its lifetime and its offset on screen.
  engine::Ref<engine::Animator> _fightEventTextPrefab;
  float _fightEventTextLifetime = 1.0f;
  engine::Vector2 _fightEventTextScreenOffset{0, 0};
  engine::Ref<FightAbilityBannerItemView> _abilityBannerPrefab;

  void Construct(engine::di::Optional<IAllySelectionController> selectionController,
                 engine::di::Optional<IModalPopupController> modalPopupController,
                 engine::di::Optional<IHeroStorage> heroStorage,
                 engine::di::Optional<IDromakLocalizationProvider> dromakLocalizationProvider,
                 engine::di::Optional<IDromakVisualProvider> dromakVisualProvider,
                 engine::di::Optional<IDemandLoader> demandLoader,
                 engine::di::Optional<IFightEndController> fightEndController,
                 engine::di::Optional<IDromaksStorage> dromaksStorage,
                 engine::di::Optional<IDromakShardsActiveMarker> shardsActiveMarker,
                 engine::di::Optional<IUserSettingsStorage> userSettingsStorage,
                 engine::di::Optional<IMiscInfoDataProvider> miscInfoDataProvider,
                 engine::di::Optional<IUniversalConditionsController> universalConditionsController,
                 engine::di::Optional<ILocalization> localization,
                 engine::di::Optional<ISuperpunchController> superpunchController,
                 engine::di::Optional<ITutorialController> tutorialController,
                 engine::di::Optional<IItemVisualProvider> itemVisualProvider,
                 engine::di::Lazy<engine::di::Optional<IPvpDefenceUIController>> pvpDefenceUIController);
  using InjectMethod = engine::di::Method<&FightUIView::Construct>;

  // Binds the buttons; the fight UI controller calls it once per loaded view.
  void Init();
  // Shows the side panels of the first layout entry serving the type (else of the first entry), hides the
  // others.
  void SelectHudLayout(EFightType fightType);
  // Draws the screen for the gang; the fight manager calls it as its last step of preparing a fight.
  void Draw(const MobData& enemies);
  engine::Task<> DrawAsync(MobData enemies);
  // The start button: hides the selection and starts the fight.
  void StartFight();
  engine::Task<> StartFightAsync();
  // The flee button: asks whether to run, and leaves the fight as a defeat on yes.
  void ShowFleeDialog();
  // The back key: before the start it asks to flee, as the flee button does; where the fight cannot be fled
  // (a boss, a running fight, the defence set-up) it does nothing and logs why.
  void OnBackKey();
  engine::Task<> ShowFleeDialogAsync();
  void Flee();

  void UpdateSelectionUI();
  void UpdatePlayerData();
  void UpdateHealth(bool isEnemy);
  void UpdatePowerSumTexts();
  void OnDefenceSaveExitClicked();

  // The squad strip.
  void DrawGangMembers();
  engine::Task<> DrawGangMembersAsync();
  void ClickOnCardDrawer(FightDromakCardDrawer& drawer);
  void SelectGangMember(FightDromakCardDrawer& drawer);
  void OnAllySelected(std::int32_t id);
  void OnAllyDeselected(std::int32_t id);
  void SetDromakSelected(std::int32_t id, bool isSelected);
  // Asks to select every unselected card in strip order; answers how many requests succeeded.
  std::int32_t SelectAllGangMembers();
  // The tutorial target of the card with the id (decimal); none without such a card.
  const TutorialFocusTarget* GetCharacterPlaceHolderData(const std::string& id) const;
  void AddObjectTween(bool isSelected, engine::RectTransform* cardRoot);
  engine::tween::TweenPtr CreateTween(engine::RectTransform& cardRoot) const;
  void StartQueuedTweens();
  // Lays the cards out and shows the scroll bar when they overflow the window, hides it otherwise.
  void RefreshScrollbar();
  const std::vector<engine::Ref<FightDromakCardDrawer>>& GangMemberDrawers() const { return _gangMemberDrawers; }
  const std::vector<engine::Ref<engine::RectTransform>>& PulseSet() const { return _pulseSet; }
  const ComponentPool<FightDromakCardDrawer>* DrawerPool() const { return _drawerPool.get(); }

  // The speed row: one button per speed with its state, the saved speed chosen while it is unlocked (else
  // speed 1) and saved back; the time scale follows once the fighters are ready.
  void SetUpSpeedButtons();
  bool IsUnlocked(const SpeedInfo& speedInfo) const;
  // The locked premium speed may be bought through the premium pack now.
  bool IsPremiumSpeedOffered() const;
  // Deactivates every speed button and drops its click listeners.
  void DisableSpeedButtons();

  // The superpunch: the button shows once the fight runs, while the superpunch is unlocked, no tutorial runs
  // and the fight's limit is not reached; its first tap opens the dial, the second stops it.
  bool IsSuperpunchUnlocked() const;
  engine::Task<> SetupSuperpunchButton();
  void UpdateSuperpunchButton();
  void OnSuperpunchButtonClicked();
  // Closes the dial at once, cancels the superpunch and hides the button: the fight's end, a raid fight's
  // start.
  void ForceHideSuperpunch();

  // Feedback of the running fight.
  void ShowCritText(engine::Transform* worldTarget);
  void ShowDodgeText(engine::Transform* worldTarget);
  void ShowFightEventText(engine::Transform* worldTarget, const char* trigger);
  void MoveFightEventText(const FightEventText& text);
  void ShowAbilityBanner(Fighter* caster, std::shared_ptr<const DromakAbilitySO> ability);
  void SpawnPendingAbilityBanners();
  void SpawnAbilityBanner(Fighter* caster, const DromakAbilitySO* ability);
  const std::vector<FightEventText>& FightEventTexts() const { return _fightEventTexts; }
  // The banners of a side on screen, oldest first, and how many casts wait.
  const std::deque<engine::Ref<FightAbilityBannerItemView>>& SpawnedBanners(bool enemy) const {
    return _bannerSides[enemy ? 1 : 0].spawned;
  }
  std::size_t WaitingBanners(bool enemy) const { return _bannerSides[enemy ? 1 : 0].waiting.size(); }

  bool HasHud() const { return _allyHud && _enemyHud; }
  FightHudSideView* AllyHud() const { return _allyHud.get(); }
  FightHudSideView* EnemyHud() const { return _enemyHud.get(); }
  bool IsDefenceSetUp() const { return _isDefenceSetUp; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  // Premium starting while the screen is up unlocks its speed: the row is rebuilt.
  engine::rx::Disposable _premiumActiveChanged;
  // Puts the text at the camera's screen point of its target, plus the screen offset.
  void MoveFightEventText(const FightEventText& text, const engine::CameraView& camera);
  struct PendingBanner {
    engine::Ref<Fighter> caster;
    std::shared_ptr<const DromakAbilitySO> ability;
  };
  struct BannerSide {
    std::deque<PendingBanner> waiting;
    std::deque<engine::Ref<FightAbilityBannerItemView>> spawned;
    double nextSpawn = 0;
  };
  void ClearAbilityBanners();
  void ClearFightEventTexts();

  static engine::Task<> DrawBody(engine::Ref<FightUIView> self, MobData enemies);
  static engine::Task<> StartFightBody(engine::Ref<FightUIView> self);
  static engine::Task<> FleeDialogBody(engine::Ref<FightUIView> self);
  static engine::Task<> SetupSuperpunchButtonBody(engine::Ref<FightUIView> self);
  bool TutorialIsRunning() const;
  void HideSuperpunchButton();
  void ShowSpeedButtons(bool shown);
  void ActivateSuperpunch();
  void StopSuperpunch();
  // The selection is back after a start that failed before the fight began.
  void RestoreSelection();
  void ShowTesterButtons(bool show);
  void SetAllyPowerText();
  static engine::Task<> DrawGangMembersBody(engine::Ref<FightUIView> self);
  void CreatePool();
  void ReturnGangMembers();
  void StopPulse();
  void ClearPulse();

  engine::Ref<FightHudSideView> _allyHud;
  engine::Ref<FightHudSideView> _enemyHud;
  bool _isDefenceSetUp = false;
  EFightType _fightType = EFightType::None;
  // One flee question at a time, and one flee per drawn fight.
  bool _fleeAsked = false;
  bool _fled = false;

  std::shared_ptr<IAllySelectionController> _selectionController;
  std::shared_ptr<IModalPopupController> _modalPopupController;
  std::shared_ptr<IHeroStorage> _heroStorage;
  std::shared_ptr<IDromakLocalizationProvider> _dromakLocalizationProvider;
  std::shared_ptr<IDromakVisualProvider> _dromakVisualProvider;
  std::shared_ptr<IDemandLoader> _demandLoader;
  std::shared_ptr<IFightEndController> _fightEndController;
  std::shared_ptr<IDromaksStorage> _dromaksStorage;
  std::shared_ptr<IDromakShardsActiveMarker> _shardsActiveMarker;
  std::shared_ptr<IUserSettingsStorage> _userSettingsStorage;
  std::shared_ptr<IMiscInfoDataProvider> _miscInfoDataProvider;
  std::shared_ptr<IUniversalConditionsController> _universalConditionsController;
  std::shared_ptr<ILocalization> _localization;
  std::shared_ptr<ISuperpunchController> _superpunchController;
  std::shared_ptr<ITutorialController> _tutorialController;
  std::shared_ptr<IItemVisualProvider> _itemVisualProvider;
  // Looked up at the first save of a defence set-up; empty while PvP is off. Set by Construct only.
  engine::di::Lazy<engine::di::Optional<IPvpDefenceUIController>> _pvpDefenceUIController;
  bool _constructed = false;
  // The small icon of the superpunch's resource.
  std::shared_ptr<engine::Sprite> _resourceIconSprite;

  std::unique_ptr<ComponentPool<FightDromakCardDrawer>> _drawerPool;
  std::vector<engine::Ref<FightDromakCardDrawer>> _gangMemberDrawers;
  // The card roots that pulse, each once.
  std::vector<engine::Ref<engine::RectTransform>> _pulseSet;
  engine::tween::SequencePtr _pulse;
  std::unique_ptr<Misc::SimplePool<engine::Animator>> _fightEventTextPool;
  std::vector<FightEventText> _fightEventTexts;
  // Ally side first, then the enemy's.
  BannerSide _bannerSides[2];
};
