#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Enum.h"
#include "engine/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/Routine.h"
#include "engine/task/TaskFwd.h"
#include "ui/tutorial/EPlaceHolder.h"
#include "ui/EGameUIState.h"

struct GameEventWindowData;
struct MapGoods;
class Quest;
class DiceUI;
class MDrawer;
class QuestDrawerView;
class HeroBehaviour;
class IDiceRollStateMachine;
class JailPanelView;
class MButton;
class NewAchievementView;
class ObservedButton;
struct DromakCard;
class MapTile;
class SlotWidgetView;
class TilePanelDrawer;
class UIContainer;
class UIGoodsContainer;
class UIScreen;
class RaidButtonView;

// The services the HUD keeps, only declared here. The game binds every one; the HUD skips any its container
// left unbound (a HUD test's container binds a part of the game).
class IAchievementScreenController;
class IAnnouncementManager;
class IAreaCompletionScreenController;
class IAuthorityController;
class IAvatarScreenController;
class IBossfightScreenController;
class IDemandLoader;
class IDistrictsCompletedDataController;
class IDistrictsStorage;
class IDromakRarityDetailsProvider;
class IDromakVisualProvider;
class IDromaksController;
class IEnergyController;
class IFightUIController;
class IGameEventScreenController;
class IGangScreenController;
class IGlobalMapController;
class IGoodsController;
class IHeroController;
class IHeroStorage;
class IHomeController;
class ILocalization;
class IMapsProvider;
class IMiscInfoDataProvider;
class IPlayerExperienceController;
class IPremiumDataProvider;
class IPremiumService;
class IProfileScreenController;
class IQuestScreenController;
class IQuestTriggerLocalizationController;
class IQuestsStorage;
class IReadinessSource;
class IRemoteAssetsManager;
class ISettingsScreenController;
class IShardsController;
class IShopDataProvider;
class IShopPurchaseController;
class IShopStorage;
class IShopUiController;
class ITimeProvider;
class IViewProvider;
class IWidgetSlotsController;

namespace engine {
class GameObject;
class RectTransform;
class Sprite;
class Transform;
}  // namespace engine
namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

// The board HUD: it owns the HUD state, shows or hides its parts for each state, parks the hero token
// while the player is off the board and announces every change on StateChanged; it turns board taps
// into OnTouchEvent, drives the energy timer and hands the roll button's press to the dice machine.
class GameUI : public engine::Component {
 public:
  // A HUD taken down with its scene, with or without its OnDestroy, leaves the achievements' event.
  ~GameUI() override;
  using EGameUIState = ::EGameUIState;

  // The developer panels a debug feature set switches on.
  enum UIDebugFeature : int { None = 0, DevConsole = 1, TopPanel = 2 };

  // How long the roll button and the HUD stay locked after a roll that threw the dice.
  static constexpr float ThrowDiceLockSeconds = 1.51f;
  // A tap travels at most this far, in pixels at 160 dpi.
  static constexpr float DefaultMaxDeltaTouch = 15;

  static GameUI* inst() { return _instance.get(); }

  // Read freely; switched through SetGameUIState, which raises StateChanged.
  EGameUIState state = EGameUIState::Vovurido;
  // Nesting depth of switching without announcing Vovurido.
  int suppressVovuridoStateChangedEventDepth = 0;
  // Raised with the new state after a switch (a switch to Vovurido stays silent while suppressed, and
  // while the hero token walks on).
  engine::Event<EGameUIState> StateChanged;
  // A tap on the board outside any UI element, at its screen point.
  engine::Event<engine::Vector2> OnTouchEvent;
  float maxDeltaTouch = DefaultMaxDeltaTouch;
  engine::Vector2 oldTouchPosition;
  const std::vector<int> debugFeaturesToCycle{TopPanel, DevConsole | TopPanel, None};
  int currentUIDebugFeatureIndex = 0;

  // View parts, set when the HUD is built; each may be absent.
  // The left and right side panels that HUD widgets are placed into.
  engine::Ref<engine::Transform> slotsPanelLeft;
  engine::Ref<engine::Transform> slotsPanelRight;
  // The HUD parts standing along each screen edge, which the board keeps clear of; a hidden part counts
  // too, so the board stays put when it shows.
  std::vector<engine::Ref<engine::RectTransform>> topEdgeParts;
  std::vector<engine::Ref<engine::RectTransform>> bottomEdgeParts;
  std::vector<engine::Ref<engine::RectTransform>> leftEdgeParts;
  std::vector<engine::Ref<engine::RectTransform>> rightEdgeParts;
  // The screen rectangle (pixels, y up) between those parts: under the lowest top part, over the highest
  // bottom part, right of the left parts and left of the right parts; an edge without parts is the screen's.
  engine::Rect BoardViewArea() const;
  // The goods strip; the HUD fills it with one drawer per goods kind.
  engine::Ref<UIGoodsContainer> goodsContainer;
  // Where coins of the lap sale fly from: the goods strip, the origin without one.
  engine::Vector3 GetGoodsContainerPosition() const;

  // --- Readouts and panels: experience, energy, power, authority, portrait, goods and dice; quests, lap
  // events, the daily timer, home and gang. Each readout is redrawn by its own Draw call when its source
  // announces a change, and all of them by RedrawAll.
  struct ExpInfo {
    std::int32_t currentLevel = 0;
    std::int32_t currentExp = 0;
    // The experience at which the current level begins, and the next level's; equal at the last level.
    std::int32_t startExp = 0;
    std::int32_t endExp = 0;
    // The share of the level done; full at the last level, where the two thresholds are equal.
    float percent() const;
  };
  engine::Ref<engine::ui::Image> expBarImage;
  // The hero level's number beside the experience bar.
  engine::Ref<engine::ui::Text> levelText;
  engine::Ref<engine::ui::Text> energyText;
  engine::Ref<engine::ui::Text> powerText;
  engine::Ref<engine::ui::Text> authorityText;
  engine::Ref<engine::ui::Image> profilePortrait;
  // The profile button's image (the portrait background), its premium sprite and the premium fade.
  engine::Ref<engine::ui::Image> profileButtonImage;
  std::shared_ptr<engine::Sprite> premiumPortraitBackground;
  engine::Ref<engine::GameObject> premiumFade;
  // The goods drawer template (a count text slot, then an icon slot, and a fill bar) and the drawers made
  // from it in the goods strip, by goods id.
  engine::Ref<MDrawer> goodsDrawerTemplate;
  std::map<std::string, engine::Ref<MDrawer>, std::less<>> goodsDrawers;
  engine::Ref<DiceUI> diceUI;
  // The lap-event counters, the daily timer and the quest list.
  engine::Ref<engine::ui::Text> goodText;
  engine::Ref<engine::ui::Text> badText;
  engine::Ref<engine::ui::Text> dailyTimer;
  engine::Ref<engine::Transform> questContainer;
  engine::Ref<QuestDrawerView> questDrawerTemplate;
  std::vector<engine::Ref<QuestDrawerView>> questDrawers;

  // The hero level's number and the experience bar's fill, then the energy (its maximum follows the level).
  void DrawExperience();
  ExpInfo GetExpInfo() const;
  // "<energy>/<level maximum>".
  void DrawEnergy();
  // The squad's eDPS in the short thousands form.
  void DrawPower();
  // "<authority> %".
  void DrawAuthority();
  // Starts the portrait redraw and returns at once; nothing without a chosen character.
  void DrawAvatar();
  // Rebuilds one drawer per goods of the district.
  void DrawGoods();
  // Redraws one goods drawer (rebuilding all for an id without one); a count that fell or stayed punches it.
  void OnGoodsChangedEvent(const std::string& goodsID, std::int32_t before, std::int32_t after);
  void DrawDice(std::int32_t dieA, std::int32_t dieB, bool show);
  // The experience controller calls it after a level-up; the HUD has nothing to draw for it.
  void DrawDailies() {}
  void RedrawAll();
  // Rebuilds the quest drawers when the shown quests changed in count, id or order, then draws each.
  void DrawQuests();
  QuestDrawerView* FindQuestDrawer(std::string_view questId) const;
  void OpenQuestWindow(const ::Quest& quest);
  // Counts the running lap events by impact into goodText and badText; neutral ones count in neither.
  std::int32_t goodEventsCount = 0;
  std::int32_t badEventsCount = 0;
  virtual void DrawGameEvents();
  // The board event screen opens with the started event, not awaited.
  void OpenGameEventScreen(std::shared_ptr<GameEventWindowData> data);
  // true enters Home once the home controller is ready; false always returns to Vovurido.
  void DrawHome(bool show);
  // true shows the gang screen once its controller is ready.
  void DrawGang(bool show);

  engine::Ref<MButton> rollButton;
  // The two tester moves, by one and by two tiles; shown only in tester builds.
  engine::Ref<MButton> moveByOneButton;
  engine::Ref<MButton> moveByTwoButton;
  // The board HUD's root container, shown on the board.
  engine::Ref<UIContainer> mapRootT;
  // The root canvas group (revealed by EnableRootCanvas) and the game canvas group (the loading screen
  // reveals it; a roll blocks it).
  engine::Ref<engine::ui::CanvasGroup> rootCanvasGroup;
  engine::Ref<engine::ui::CanvasGroup> GameCanvasGroup;
  engine::Ref<engine::GameObject> bottomPanel;
  // The energy timer's text and the object holding it.
  engine::Ref<engine::ui::Text> energyTimerText;
  engine::Ref<engine::GameObject> energyTimerParent;
  // The developer console and top panel groups.
  engine::Ref<engine::GameObject> devConsoleGroup;
  engine::Ref<engine::GameObject> devTopPanelGroup;
  // The tile windows, closed by CloseAllWindows; each open while its root is active.
  engine::Ref<UIScreen> kioskWindow;
  engine::Ref<UIScreen> businessWindow;
  engine::Ref<UIScreen> warehouseWindow;
  engine::Ref<TilePanelDrawer> tilePanelDrawer;
  // The named sound DrawTilePanel plays; none when empty.
  std::string showTilePanelSoundRef;
  // The jail panel the jail tile drives; read through JailPanelView().
  engine::Ref<::JailPanelView> jailPanelView;
  // The announcement banner over the board; it and the tile panel exclude each other.
  engine::Ref<NewAchievementView> newAchievementView;

  // Null reads the game root's hero and the machine given at injection (else the one bound app-wide).
  engine::Ref<HeroBehaviour> hero;
  IDiceRollStateMachine* diceRollStateMachine = nullptr;

  // State and windows.
  void SetGameUIState(EGameUIState next);
  // true enters Tile; false returns from Tile to Vovurido and leaves any other state as it is.
  void DrawTile(bool show);
  // true closes every window (announcing Vovurido) and enters Fight; false enters Vovurido.
  void DrawFight(bool show);
  // Hides the kiosk, business and warehouse windows, the lap-event, bossfight, single-character, shop,
  // gang, quest and area-completion screens, skipping absent ones; with false, a switch to Vovurido the
  // closing causes is not announced.
  void CloseAllWindows(bool triggerVovuridoTransitionEvent);
  // None of the tile windows, the lap-event, bossfight and single-character screens and the shop is open.
  bool AreAllWindowsClosed() const;
  void ExecuteWithoutVovuridoTransitionEvent(const std::function<void()>& action);
  static bool IsGlobalMapOpen();
  // The dice machine is in its jail or granny context.
  static bool IsSpecialDiceMechanicActive();
  void HideUi();
  void ShowUi();
  void DrawBottomPanel(bool show);

  // --- Feature buttons, badges and widgets (GameUIButtons.cpp)
  // The remote content each feature screen needs before it opens.
  static constexpr const char* ProfileLabel = "feature_profile";
  static constexpr const char* SettingsLabel = "feature_settings";
  static constexpr const char* HomeLabel = "feature_home";
  static constexpr const char* GangLabel = "feature_gang";
  static constexpr const char* GlobalMapLabel = "feature_globalMap";
  static constexpr const char* ShopLabel = "feature_shop";
  static constexpr const char* BossLabel = "feature_boss";
  // The feature buttons. Each opens its screen through the demand loader once the screen's content is
  // loaded and its controller is ready; one whose controller is absent takes no taps.
  engine::Ref<ObservedButton> profileButton;
  engine::Ref<ObservedButton> menuButton;
  engine::Ref<ObservedButton> homeButton;
  engine::Ref<ObservedButton> gangButton;
  engine::Ref<ObservedButton> areasButton;
  engine::Ref<ObservedButton> storeButton;
  engine::Ref<ObservedButton> rubButton;
  engine::Ref<ObservedButton> usdButton;
  engine::Ref<ObservedButton> seedsButton;
  // Hidden by Init.
  engine::Ref<ObservedButton> bossfightButton;
  engine::Ref<ObservedButton> newAreaButton;
  // Targets of tutorial steps and tooltips; their own features wire them.
  engine::Ref<ObservedButton> lapTooltipButton;
  engine::Ref<ObservedButton> dailiesButton;
  engine::Ref<ObservedButton> AuthorityButton;
  engine::Ref<ObservedButton> PowerButton;
  engine::Ref<ObservedButton> EnergyLimitButton;
  // The PASS button, its badge and the background the pass colours by its pass plus; the pass wires,
  // shows and badges it.
  engine::Ref<ObservedButton> dromakPassButton;
  engine::Ref<engine::GameObject> dromakPassNotification;
  engine::Ref<engine::ui::Image> dromakPassButtonBackground;
  engine::Color dromakPassButtonNormalColor{0.98f, 0.9f, 0.72f, 1};
  engine::Color dromakPassButtonPremiumColor{1, 0.74f, 0.2f, 1};
  engine::Ref<ObservedButton> MinigamesButton;
  // The mini-game tickets on the GAMES button: the count, and the time to the next ticket inside a holder
  // that shows only below the maximum; the mini-games menu writes them.
  engine::Ref<engine::ui::Text> MinigameTicketsCountText;
  engine::Ref<engine::ui::Text> MinigameTicketsTimer;
  engine::Ref<engine::GameObject> MinigameTicketsTimerHolder;
  // The roll button as tutorial steps see it; its taps are the roll button's own.
  engine::Ref<ObservedButton> rollDiceButton;
  // The raid button view's button; absent without a raid button view.
  engine::Ref<ObservedButton> raidButton;
  // Built hidden on the raid button; the raid's HUD entry shows and drives it.
  engine::Ref<RaidButtonView> raidButtonView;
  // Badges; the profile and store badges may be absent.
  engine::Ref<engine::GameObject> gangNotification;
  engine::Ref<engine::GameObject> profileNotification;
  engine::Ref<engine::GameObject> storeNotification;
  ObservedButton* DailiesButton() const { return dailiesButton.get(); }

  // Initialises and shows the shop when its controller exists and is ready.
  void ShowShop();
  // The gang badge shows while a summon, a rank upgrade or a level-up waits.
  void CheckGangNotification();
  void CheckGangNotification(const std::vector<DromakCard>& added) {
    static_cast<void>(added);
    CheckGangNotification();
  }
  void ShowGangNotification(bool show);
  // Detaches the gang badge's check from the five shard events and, with true, attaches it again.
  void SubscribeShardsNotifications(bool subscribe);
  // An owned card can be levelled up or merged.
  bool HasAnyLevelUpAvailable() const;
  // The profile badge shows while an achievement waits to be claimed.
  void CheckProfileNotification();
  void ShowProfileNotification(bool show);
  // The store badge shows while a limited ad or real-money item on a cooldown can be bought again.
  void UpdateStoreHudNotificationBadge();
  // The HUD button a tutorial step, tooltip or focus points at for a place; null for a place without one.
  ObservedButton* TryResolveTutorialObservedButton(EPlaceHolder place) const;
  // The widget slots and the keys of their views.
  static constexpr const char* BossSlotId = "Boss";
  static constexpr const char* NextDistrictSlotId = "NextDistrict";
  // The boss widget stands while the district's boss can be fought, the next-district widget once the
  // district is done; each is placed in its slot the first time it is wanted and switched on and off after.
  void UpdateHudWidgetsState();
  void InitializeHudWidgets() { UpdateHudWidgetsState(); }
  // Starts placing the widget unless it is placed; overlapping requests place one view.
  void EnsureBossWidget();
  void EnsureNextDistrictWidget();
  // Empty until placed.
  engine::Ref<SlotWidgetView> bossActiveView;
  engine::Ref<SlotWidgetView> nextDistrictActiveView;
  // The widgets, then a district-unlock announcement when the district was done and is not the last one.
  virtual void DrawArea();
  // The district is done unless its boss waits undefeated: marked ready to be left, announced, shown with
  // the completion screen and the widgets, and the next district unlocked.
  void ShowNewDisctinctReady();
  // Starts the animated district completion screen, not awaited.
  virtual void ShowAreaCompletionScreen();

  // The tile panel: shown or hidden; drawn for the tile the hero stopped on, its tap opening the tile's
  // window only while the hero token's state is None.
  virtual void ShowTilePanel(bool show);
  virtual void DrawTilePanel(MapTile& tile, std::function<void()> openWindow);

  // Dice and input.
  // The roll button's action: the button and the HUD stop taking input, the dice machine takes the roll
  // request, and both are given back 1.51 s later when the hero is then throwing the dice, else at once.
  void InvokeThrowDiceAction();
  // Hero state and remembered state None, the tester move buttons interactable, the machine back on the
  // move roll.
  void ResetThrowDiceAction();
  bool IsRollLocked() const { return rollLocked_; }
  // Every frame, from the UI facade: board taps, then on the board the energy timer.
  void Tick();
  // maxDeltaTouch scaled up on screens denser than 160 dpi.
  float TouchDeltaThreshold() const;

  // Life cycle.
  void Construct(std::shared_ptr<IBossfightScreenController> bossfightScreenController,
                 std::shared_ptr<IGameEventScreenController> gameEventScreenController,
                 std::shared_ptr<IAreaCompletionScreenController> areaCompletionScreenController,
                 std::shared_ptr<IGangScreenController> gangScreenController,
                 std::shared_ptr<ISettingsScreenController> settingsScreenController,
                 std::shared_ptr<IQuestScreenController> questScreenController,
                 std::shared_ptr<IAvatarScreenController> avatarScreenController,
                 std::shared_ptr<IAchievementScreenController> achievementScreenController,
                 std::shared_ptr<IHomeController> homeController,
                 std::shared_ptr<IProfileScreenController> profileScreenController,
                 std::shared_ptr<IGlobalMapController> globalMapController,
                 std::shared_ptr<IFightUIController> fightUIController,
                 std::shared_ptr<IShopDataProvider> shopDataProvider,
                 std::shared_ptr<IDistrictsCompletedDataController> districtsCompletedDataController,
                 std::shared_ptr<IDromakRarityDetailsProvider> dromakRarityDetailsProvider,
                 std::shared_ptr<IMapsProvider> mapsProvider, std::shared_ptr<ITimeProvider> timeProvider,
                 std::shared_ptr<IDiceRollStateMachine> diceRollStateMachine,
                 std::shared_ptr<IDemandLoader> demandLoader, std::shared_ptr<IPremiumService> premiumService,
                 std::shared_ptr<IShardsController> shardsController);
  // Construct with the services the app has bound, in its order; those left unbound stay absent. The UI
  // facade runs it before PreInit.
  void ConstructFromServices();
  // Selects the developer panels by the build's tester flag.
  void PreInit();
  void Init(std::shared_ptr<IShopUiController> shopUiController, std::shared_ptr<IQuestsStorage> questsStorage,
            std::shared_ptr<IEnergyController> energyController,
            std::shared_ptr<IDistrictsStorage> districtsStorage,
            std::shared_ptr<IHeroController> heroController, std::shared_ptr<IHeroStorage> heroStorage,
            std::shared_ptr<IPlayerExperienceController> playerExperienceController,
            std::shared_ptr<IShopStorage> shopStorage, std::shared_ptr<IGoodsController> goodsController,
            std::shared_ptr<IMiscInfoDataProvider> miscInfoDataProvider,
            std::shared_ptr<IPremiumDataProvider> premiumDataProvider,
            std::shared_ptr<IWidgetSlotsController> widgetSlotsController,
            std::shared_ptr<IViewProvider> viewProvider,
            std::shared_ptr<IShopPurchaseController> shopPurchaseController,
            std::shared_ptr<IAuthorityController> authorityController,
            std::shared_ptr<IAnnouncementManager> announcementManager,
            std::shared_ptr<IDromaksController> dromaksController,
            std::shared_ptr<IDromakVisualProvider> dromakVisualProvider,
            std::shared_ptr<ILocalization> localization, std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
            std::shared_ptr<IQuestTriggerLocalizationController> questTriggerLocalizationController);
  // Every subscription and binding the HUD makes; disposed with the HUD.
  engine::rx::CompositeDisposable disposables;
  void Dispose();
  // Reveals the root canvas: from alpha 0 and scale 0.8, a fade to 1 in 0.3 s with a scale to 1.05 in
  // 0.2 s, then a scale to 1 in 0.15 s; touches are taken again when it ends.
  void EnableRootCanvas();
  void EnableDebugFeatures(bool enable) { SetUIDebugFeature(enable ? 1 : 0); }
  void SetUIDebugFeature(int index);

  // Accessors for other subsystems.
  IGangScreenController* Gang() const { return _gangScreenController.get(); }
  IHomeController* Home() const { return _homeController.get(); }
  IFightUIController* FightUI() const { return _fightUIController.get(); }
  IQuestScreenController* Quest() const { return _questScreenController.get(); }
  ISettingsScreenController* Settings() const { return _settingsScreenController.get(); }
  IAvatarScreenController* Avatar() const { return _avatarScreenController.get(); }
  IAchievementScreenController* AchievementScreen() const { return _achievementScreenController.get(); }
  IProfileScreenController* Profile() const { return _profileScreenController.get(); }
  IGlobalMapController* GlobalMap() const { return _globalMapController.get(); }
  SlotWidgetView* BossWidget() const { return bossActiveView.get(); }
  ::JailPanelView* JailPanelView() const { return jailPanelView.get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;
  // The readouts' sources on the board: the squad's eDPS, the district's goods and a goods' kiosk capacity.
  virtual std::int64_t MaxPlayerEDPS() const;
  virtual std::vector<MapGoods> MapGoodsList() const;
  // The count MapGoodsList gives the goods, 0 when it lists none.
  virtual std::int32_t MapGoodsCount(const std::string& goodsID) const;
  virtual std::int32_t GoodsCapacity(std::string_view goodsID) const;

 private:
  HeroBehaviour* Hero() const;
  IDiceRollStateMachine* Machine() const;
  void SetMapActive(bool active);
  void LockRoll(bool locked);
  engine::Routine UnlockRollLater();
  // The buttons, badges and their subscriptions, made by Init.
  void WireFeatureButtons();
  void WireOnDemand(ObservedButton* button, std::vector<std::string> labels, std::function<bool()> isReady,
                    std::function<void()> open);
  void OpenOnDemand(const std::vector<std::string>& labels, const std::function<bool()>& isReady,
                    const std::function<void()>& open);
  void SubscribeBadges();
  bool StoreBadgeRuleHolds() const;
  engine::Routine UpdateStoreBadgeEverySecond();
  static engine::Task<> PlaceWidgetAsync(engine::Ref<GameUI> self, bool boss);
  // Locks the widget while the source is not ready; for good without one.
  void GateWidget(SlotWidgetView& view, std::shared_ptr<IReadinessSource> readiness);
  void AnnounceDistrictUnlock(std::int32_t districtIndex);
  void DrawEnergyTimer();
  void ShowMapRoot(bool show);
  void KeepMenuAtHand(bool keep);
  // Readouts and panels: their subscriptions (made by Init, dropped by Dispose) and drawing steps.
  void SubscribeReadouts();
  void UnsubscribeReadouts();
  void DrawGoodsDrawer(MDrawer& drawer, const std::string& goodsID, std::int32_t count);
  static engine::Task<> DrawAvatarAsync(engine::Ref<GameUI> self);
  engine::Routine RedrawAllLater();
  engine::Routine DailyTimerLoop();
  void DrawDailyTimer();
  engine::RoutineHandle redrawLater_;
  engine::RoutineHandle dailyTimer_;

  static inline engine::Ref<GameUI> _instance;
  bool rollLocked_ = false;
  engine::RoutineHandle unlock_;
  engine::RoutineHandle storeBadge_;
  // Ready when the home controller is and the home's content is loaded; absent without either.
  std::shared_ptr<IReadinessSource> homeReadiness_;
  std::vector<engine::SubscriptionToken> shardTokens_;

  // Given at injection.
  std::shared_ptr<IBossfightScreenController> _bossfightScreenController;
  std::shared_ptr<IGameEventScreenController> _gameEventScreenController;
  std::shared_ptr<IAreaCompletionScreenController> _areaCompletionScreenController;
  std::shared_ptr<IGangScreenController> _gangScreenController;
  std::shared_ptr<ISettingsScreenController> _settingsScreenController;
  std::shared_ptr<IQuestScreenController> _questScreenController;
  std::shared_ptr<IAvatarScreenController> _avatarScreenController;
  std::shared_ptr<IAchievementScreenController> _achievementScreenController;
  std::shared_ptr<IHomeController> _homeController;
  std::shared_ptr<IProfileScreenController> _profileScreenController;
  std::shared_ptr<IGlobalMapController> _globalMapController;
  std::shared_ptr<IFightUIController> _fightUIController;
  std::shared_ptr<IShopDataProvider> _shopDataProvider;
  std::shared_ptr<IDistrictsCompletedDataController> _districtsCompletedDataController;
  std::shared_ptr<IDromakRarityDetailsProvider> _dromakRarityDetailsProvider;
  std::shared_ptr<IMapsProvider> _mapsProvider;
  std::shared_ptr<ITimeProvider> _timeProvider;
  std::shared_ptr<IDiceRollStateMachine> _diceRollStateMachine;
  std::shared_ptr<IDemandLoader> _demandLoader;
  std::shared_ptr<IPremiumService> _premiumService;
  std::shared_ptr<IShardsController> _shardsController;
  // Given at Init.
  std::shared_ptr<IShopUiController> _shopUiController;
  std::shared_ptr<IEnergyController> _energyController;
  std::shared_ptr<IDistrictsStorage> _districtsStorage;
  std::shared_ptr<IHeroController> _heroController;
  std::shared_ptr<IHeroStorage> _heroStorage;
  std::shared_ptr<IPlayerExperienceController> _playerExperienceController;
  std::shared_ptr<IShopStorage> _shopStorage;
  std::shared_ptr<IGoodsController> _goodsController;
  std::shared_ptr<IMiscInfoDataProvider> _miscInfoDataProvider;
  std::shared_ptr<IPremiumDataProvider> _premiumDataProvider;
  std::shared_ptr<IWidgetSlotsController> _widgetSlotsController;
  std::shared_ptr<IViewProvider> _viewProvider;
  std::shared_ptr<IShopPurchaseController> _shopPurchaseController;
  std::shared_ptr<IAuthorityController> _authorityController;
  std::shared_ptr<IAnnouncementManager> _announcementManager;
  std::shared_ptr<IDromaksController> _dromaksController;
  std::shared_ptr<IDromakVisualProvider> _dromakVisualProvider;
  std::shared_ptr<ILocalization> _localization;
  std::shared_ptr<IRemoteAssetsManager> _remoteAssetsManager;
  std::shared_ptr<IQuestTriggerLocalizationController> _questTriggerLocalizationController;
  // Declared after the services they listen to, so that a HUD dropped without its OnDestroy ends them
  // while those services still stand.
  std::vector<engine::ScopedSubscription> readoutSubscriptions_;
  engine::rx::CompositeDisposable readoutDisposables_;
};
