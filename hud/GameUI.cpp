/*
 * Keeps one HUD state and switches the board's view parts, side screens and hero token to match
 * it. SetGameUIState is the centre: it hides the parts, turns on what the new state needs, then
 * announces the change, and DrawTile and DrawFight lead into it. Services arrive in two batches,
 * Construct first and Init later; Init also wires buttons, subscribes and makes the first drawing,
 * so it needs the view parts in place. Tick runs apart from the state switch: it turns presses
 * into board taps and refreshes the energy countdown. View parts and services may be absent, so
 * they are checked where they are used.
 */
#include "hud/GameUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "board/Game.h"
#include "board/GameEventManager.h"
#include "board/HeroBehaviour.h"
#include "board/IDiceRollStateMachine.h"
#include "board/IHeroController.h"
#include "board/IMapsProvider.h"
#include "board/events/GameEventWindowData.h"
#include "board/events/IGameEventScreenController.h"
#include "characters/IDromakRarityDetailsProvider.h"
#include "characters/IShardsController.h"
#include "config/IMiscInfoDataProvider.h"
#include "content/IDemandLoader.h"
#include "core/ITimeProvider.h"
#include "core/ServiceLocator.h"
#include "core/UIUtils.h"
#include "economy/currency/IEnergyController.h"
#include "engine/Log.h"
#include "engine/camera/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/homeinterior/IHomeController.h"
#include "features/shop/IPremiumDataProvider.h"
#include "features/shop/IPremiumService.h"
#include "features/shop/IShopDataProvider.h"
#include "features/shop/IShopUiController.h"
#include "fight/IBossfightScreenController.h"
#include "fight/IFightUIController.h"
#include "goals/IQuestScreenController.h"
#include "goals/achievements/IAchievementManager.h"
#include "goals/achievements/IAchievementScreenController.h"
#include "hud/TilePanelDrawer.h"
#include "hud/UIGoodsContainer.h"
#include "platform/MSound.h"
#include "startup/foundation/GameConfigSO.h"
#include "ui/IGangScreenController.h"
#include "ui/IViewProvider.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"
#include "ui/OverlayUI.h"
#include "ui/UIContainer.h"
#include "ui/UIScreen.h"
#include "ui/screens/IAvatarScreenController.h"
#include "ui/screens/IProfileScreenController.h"
#include "ui/screens/ISettingsScreenController.h"
#include "ui/widgetslots/EHudWidget.h"
#include "ui/widgetslots/IWidgetSlotsController.h"
#include "ui/widgetslots/SlotWidgetView.h"
#include "hud/announcements/NewAchievementView.h"
#include "worldmap/IAreaCompletionScreenController.h"
#include "worldmap/IGlobalMapController.h"
#include "worldmap/IGlobalMapManager.h"
#include "worldmap/records/IDistrictsCompletedDataController.h"

namespace {

// Without a config the build counts as a non-tester one.
bool Tester() { return Game::config && Game::config->IAmTester; }

// Takes null, so optional view parts can be passed without a check at the call.
void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// The hero set on the HUD wins over the game root's one. The result is null when neither exists,
// and callers must check it.
HeroBehaviour* GameUI::Hero() const {
  if (hero) return hero.get();
  Game* game = Game::inst.get();
  return game ? game->hero.get() : nullptr;
}

// Looks in three places, the nearest first: the pointer set on the HUD, the injected service, the
// app-wide binding. The caller gets a bare pointer that does not keep the machine alive, so it
// should be used at once and not stored.
IDiceRollStateMachine* GameUI::Machine() const {
  if (diceRollStateMachine) return diceRollStateMachine;
  if (_diceRollStateMachine) return _diceRollStateMachine.get();
  return LocatedService<IDiceRollStateMachine>().get();
}

// The handler added in Awake captures a bare this, so left subscribed it would run on a destroyed
// HUD.
GameUI::~GameUI() {
  IAchievementManager::ClaimableChanged().UnsubscribeAll(this);
}

void GameUI::Awake() {
  // Only fills an empty slot; Init later claims it whatever it holds.
  if (!_instance) _instance = this;
  // The profile badge follows what waits to be claimed among the achievements.
  IAchievementManager::ClaimableChanged().Subscribe(this, [this] { CheckProfileNotification(); });
}

// --- State and windows

void GameUI::ShowTilePanel(bool show) {
  if (tilePanelDrawer) tilePanelDrawer->Enable(show);
}

void GameUI::DrawTilePanel(MapTile& tile, std::function<void()> openWindow) {
  // The sound does not depend on the panel: it plays even when no drawer was built.
  if (!showTilePanelSoundRef.empty()) MSound::Play(showTilePanelSoundRef);
  if (!tilePanelDrawer) return;
  // The handler outlives this call, so it holds a Ref that turns null with the HUD. The token's
  // state is read when the panel is tapped, not when it is drawn, so a panel drawn for a resting
  // hero does not open a window once the hero is busy. Without a token nothing bars the tap.
  tilePanelDrawer->SetOnClick([self = engine::Ref<GameUI>(this), openWindow = std::move(openWindow)] {
    const HeroBehaviour* token = self ? self->Hero() : nullptr;
    if (openWindow && (!token || token->state == EHeroState::None)) openWindow();
  });
  tilePanelDrawer->Draw(&tile);
  tilePanelDrawer->Enable(true);
}

void GameUI::SetGameUIState(EGameUIState next) {
  // Asking for the current state does nothing at all: no redraw and no announcement.
  if (next == state) return;
  // The world map keeps the HUD paused until it closes.
  if (next == EGameUIState::Vovurido && state == EGameUIState::Paused && IsGlobalMapOpen()) return;
  // Stored before any part is touched, so code called from the hides and shows below already reads
  // the new state, and a nested request for the same state ends at the check above.
  state = next;

  // Everything a state may show is first put away here, and the switch then brings back only what
  // the new state needs. A new state-bound part needs its hide in this block, or it stays up after
  // its state ends.
  ShowMapRoot(false);
  KeepMenuAtHand(next == EGameUIState::Home);
  ShowTilePanel(false);
  if (_homeController) _homeController->Hide();
  if (_fightUIController) _fightUIController->Hide();
  if (OverlayUI* overlay = OverlayUI::Current()) overlay->DrawCardUI(false);

  switch (next) {
    case EGameUIState::Tile:
      SetMapActive(false);
      if (OverlayUI* overlay = OverlayUI::Current()) overlay->DrawCardUI(true);
      break;
    case EGameUIState::Vovurido: {
      // Comes before the drawing and the walking test, so that the test below is not made against
      // the ViewingCard state pushed when the board was left.
      SetMapActive(true);
      CheckGangNotification();
      if (newAchievementView) newAchievementView->RedrawIfNeeded();
      DrawQuests();
      DrawPower();
      DrawEnergy();
      ShowMapRoot(true);
      // The walk goes on: the tile panel stays hidden and the return is not announced.
      const HeroBehaviour* token = Hero();
      // Leaves the whole method, past the raise at the end, while state already holds Vovurido.
      // Listeners hear nothing of this switch, although the map root and readouts are up.
      if (token && token->state == EHeroState::Moving) return;
      ShowTilePanel(true);
      break;
    }
    case EGameUIState::Home:
      if (_homeController) {
        // The home opens in its own time. StateChanged is raised without waiting for it, so a
        // listener cannot take Home to mean that the screen is fully shown.
        engine::Task<> show = _homeController->ShowAsync();
        show.Forget();
      }
      if (OverlayUI* overlay = OverlayUI::Current()) overlay->DrawCardUI(true);
      SetMapActive(false);
      break;
    case EGameUIState::None:
    case EGameUIState::Any:
    case EGameUIState::Minigames:
    case EGameUIState::Paused:
      SetMapActive(false);
      break;
    case EGameUIState::Fight:
      // Unlike the cases above, Fight neither pushes nor rolls back the hero token's state.
      if (_fightUIController) _fightUIController->Show();
      break;
    default:
      engine::Log::Error("ArgumentOutOfRangeException");
      break;
  }
  // Only the announcement is held back; the state and the parts have switched by now. Switches to
  // other states are announced at any depth.
  if (next == EGameUIState::Vovurido && suppressVovuridoStateChangedEventDepth > 0) return;
  StateChanged.Raise(next);
}

// Leaving the board pushes ViewingCard onto the token and returning rolls it back, so the two
// calls belong together. Without a token there is nothing to park.
void GameUI::SetMapActive(bool active) {
  HeroBehaviour* token = Hero();
  if (!token) return;
  if (active)
    token->RollBackState();
  else
    token->PushState(EHeroState::ViewingCard);
}

void GameUI::DrawTile(bool show) {
  if (show)
    SetGameUIState(EGameUIState::Tile);
  else if (state == EGameUIState::Tile)
    SetGameUIState(EGameUIState::Vovurido);
}

void GameUI::DrawFight(bool show) {
  if (show) {
    // The windows close before Fight is entered, so a switch to Vovurido caused by the closing
    // happens first and cannot replace Fight.
    CloseAllWindows(true);
    SetGameUIState(EGameUIState::Fight);
  } else {
    SetGameUIState(EGameUIState::Vovurido);
  }
}

void GameUI::CloseAllWindows(bool triggerVovuridoTransitionEvent) {
  // Shared by both branches below, so the announced and the silent closing hide the same screens
  // in the same order.
  const auto closeAll = [this] {
    for (UIScreen* window : {kioskWindow.get(), businessWindow.get(), warehouseWindow.get()})
      if (window) window->Show(false);
    if (_gameEventScreenController) _gameEventScreenController->Hide();
    if (_bossfightScreenController) _bossfightScreenController->Hide();
    if (_gangScreenController) _gangScreenController->HideDromak();
    if (_shopUiController) _shopUiController->Hide();
    if (_gangScreenController) _gangScreenController->HideGang();
    if (_questScreenController) _questScreenController->Hide();
    if (_areaCompletionScreenController) _areaCompletionScreenController->Hide();
  };
  if (triggerVovuridoTransitionEvent)
    closeAll();
  else
    ExecuteWithoutVovuridoTransitionEvent(closeAll);
}

// Asks about fewer screens than CloseAllWindows hides: the gang, quest and area-completion screens
// are not consulted, so true does not mean that those are closed.
bool GameUI::AreAllWindowsClosed() const {
  for (const UIScreen* window : {kioskWindow.get(), businessWindow.get(), warehouseWindow.get()})
    if (window && window->rootIsActive()) return false;
  if (_gameEventScreenController && _gameEventScreenController->IsVisible()) return false;
  if (_bossfightScreenController && _bossfightScreenController->IsVisible()) return false;
  if (_gangScreenController && _gangScreenController->IsDromakVisible()) return false;
  if (_shopUiController && _shopUiController->IsVisible()) return false;
  return true;
}

void GameUI::ExecuteWithoutVovuridoTransitionEvent(const std::function<void()>& action) {
  // A depth and not a flag, so calls can nest: an inner call takes it from 1 to 2 and back to 1,
  // and the outer action stays silent until its own end brings it to 0.
  ++suppressVovuridoStateChangedEventDepth;
  if (action) action();
  --suppressVovuridoStateChangedEventDepth;
}

bool GameUI::IsGlobalMapOpen() {
  const IGlobalMapManager* map = IGlobalMapManager::Inst();
  // Without a map manager the map counts as closed.
  return map && map->IsOpen();
}

bool GameUI::IsSpecialDiceMechanicActive() {
  const GameUI* hud = inst();
  const IDiceRollStateMachine* machine = hud ? hud->Machine() : nullptr;
  // Any context other than Move counts as special, so a newly added context does too. Without a
  // HUD or a machine the answer is false.
  return machine && machine->CurrentContext() != EDiceRollContext::Move;
}

void GameUI::ShowMapRoot(bool show) {
  if (mapRootT) mapRootT->Show(show);
}

// The home hides the map HUD root, which holds the menu button; the menu stays at hand there all the same:
// the button's own group then takes neither the root's fade nor its raycast block.
void GameUI::KeepMenuAtHand(bool keep) {
  if (!menuButton) return;
  engine::GameObject& object = menuButton->gameObject();
  auto* group = object.GetComponent<engine::ui::CanvasGroup>();
  if (!group) {
    // No group means that the menu was never kept, so there is nothing to undo. The group is added
    // the first time it is needed and afterwards stays on the button with its flag switched.
    if (!keep) return;
    group = &object.AddComponent<engine::ui::CanvasGroup>();
  }
  group->ignoreParentGroups = keep;
}

// Touches the map root alone: state stays as it is and nothing is announced. A later
// SetGameUIState that really switches sets the root again.
void GameUI::HideUi() { ShowMapRoot(false); }

void GameUI::ShowUi() { ShowMapRoot(true); }

void GameUI::DrawBottomPanel(bool show) { SetActive(bottomPanel.get(), show); }

// --- Dice and input

void GameUI::LockRoll(bool locked) {
  // Kept apart from the buttons so that IsRollLocked answers even when none was built. Locks are
  // not counted: a single unlock releases the roll however many times it was locked.
  rollLocked_ = locked;
  if (rollButton) rollButton->SetInteractable(!locked);
  if (rollDiceButton) rollDiceButton->SetInteractable(!locked);
  if (GameCanvasGroup) GameCanvasGroup->interactable = !locked;
}

void GameUI::InvokeThrowDiceAction() {
  // Locked before the request, so a second press cannot get in while the machine handles the
  // first.
  LockRoll(true);
  if (auto* machine = Machine()) machine->RequestRoll();
  HeroBehaviour* current = Hero();
  // Read right after RequestRoll, so only a throw that the machine starts within that call keeps
  // the lock. A refused request, or no hero, falls through to the unlock at the end.
  if (current && current->state == EHeroState::ThrowingDice) {
    // An earlier countdown would release the new lock too soon: with rolls at 0 s and 1 s it would
    // unlock at 1.51 s instead of 2.51 s.
    if (unlock_.IsRunning()) StopRoutine(unlock_);
    unlock_ = StartRoutine(UnlockRollLater());
    // If the countdown did not start, nothing would unlock later, so the code goes on to unlock at
    // once.
    if (unlock_.IsRunning()) return;
  }
  LockRoll(false);
}

engine::Routine GameUI::UnlockRollLater() {
  co_await engine::Delay(ThrowDiceLockSeconds);
  LockRoll(false);
}

void GameUI::ResetThrowDiceAction() {
  if (HeroBehaviour* current = Hero()) current->ResetState();
  // Only buttons now visible are given back; tester buttons hidden in a normal build are left
  // untouched.
  for (MButton* button : {moveByOneButton.get(), moveByTwoButton.get()})
    if (button && button->gameObject().activeInHierarchy()) button->SetInteractable(true);
  if (auto* machine = Machine()) machine->SwitchTo(EDiceRollContext::Move, nullptr);
}

// The factor never drops below 1. With the default of 15, a 320 dpi screen allows 30 pixels, while
// a 96 dpi screen, or one reporting 0, keeps 15.
float GameUI::TouchDeltaThreshold() const { return maxDeltaTouch * std::max(1.0f, engine::Screen::dpi() / 160.0f); }

void GameUI::Tick() {
  // A simulated touch and the mouse press it mirrors are one gesture: the pointer path runs only while no
  // finger is listed, so one click raises one tap.
  const int touches = engine::Input::touchCount();
  // Exactly one finger makes a tap. With two or more, neither this branch nor the mouse branch
  // runs, so a pinch raises nothing.
  if (touches == 1) {
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
      // The press point is only remembered here; whether it was a tap is decided on release. The
      // mouse path shares this field.
      oldTouchPosition = touch.position;
    } else if (touch.phase == engine::TouchPhase::Ended) {
      // A drag ends the whole Tick, so the energy timer is not refreshed in that frame and catches
      // up in the next.
      if (engine::Vector2::Distance(touch.position, oldTouchPosition) > TouchDeltaThreshold()) return;
      // Only the release point is tested against the UI, not the point where the press began.
      if (!UIUtils::IsPointerOverUIObject(touch.position)) OnTouchEvent.Raise(touch.position);
    }
  } else if (touches == 0) {
    const engine::Vector3 mouse = engine::Input::mousePosition();
    const engine::Vector2 pointer{mouse.x, mouse.y};
    if (engine::Input::GetMouseButtonDown(0)) {
      oldTouchPosition = pointer;
    } else if (engine::Input::GetMouseButtonUp(0)) {
      if (engine::Vector2::Distance(pointer, oldTouchPosition) > TouchDeltaThreshold()) return;
      if (!UIUtils::IsPointerOverUIObject(pointer)) OnTouchEvent.Raise(pointer);
    }
  }
  if (state != EGameUIState::Vovurido) return;
  DrawEnergyTimer();
}

void GameUI::DrawEnergyTimer() {
  if (!_energyController || !_heroController) return;
  const std::int32_t max = _heroController->GetCurrentHeroInfo().MaxEnergy;
  const std::int32_t energy = _energyController->Energy();
  // With a maximum of 50: at 49 the text and its holder show the countdown, at 50 the text object
  // stays active but is emptied and the holder is hidden, and at 51 both are off.
  if (energyTimerText) energyTimerText->gameObject().SetActive(energy <= max);
  if (energy >= max) {
    if (energyTimerText) energyTimerText->SetText("");
    SetActive(energyTimerParent.get(), false);
    return;
  }
  SetActive(energyTimerParent.get(), true);
  // Absent providers fall back to neutral values: a base of 0 and, below, no premium and a
  // multiplier of 1.
  const std::int32_t base = _miscInfoDataProvider ? _miscInfoDataProvider->GetValue<std::int32_t>(EMiscType::TurnCooldownTime) : 0;
  const bool premium = _premiumService && _premiumService->IsActive();
  const float multiplier = _premiumDataProvider ? _premiumDataProvider->GetDiceRegenerationMultiplier() : 1.0f;
  const std::int32_t interval = Game::EnergyCooldownSeconds(base, premium, multiplier);
  const Game* game = Game::inst.get();
  const float elapsed = game ? game->energyRegenTimer() : 0.0f;
  // Shows the time left, not the time passed: an interval of 600 s with 45 s on the regeneration
  // timer gives 555 to the formatter. Without a time provider the text keeps its last value.
  if (energyTimerText && _timeProvider)
    energyTimerText->SetText(_timeProvider->FormatTimerString(static_cast<float>(interval) - elapsed));
}

// --- Life cycle

void GameUI::Construct(std::shared_ptr<IBossfightScreenController> bossfightScreenController,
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
                       std::shared_ptr<IShardsController> shardsController) {
  // Only stores the services and calls none of them, so their own set-up order does not matter
  // here. Any of them may be null.
  _bossfightScreenController = std::move(bossfightScreenController);
  _gameEventScreenController = std::move(gameEventScreenController);
  _areaCompletionScreenController = std::move(areaCompletionScreenController);
  _gangScreenController = std::move(gangScreenController);
  _settingsScreenController = std::move(settingsScreenController);
  _questScreenController = std::move(questScreenController);
  _avatarScreenController = std::move(avatarScreenController);
  _achievementScreenController = std::move(achievementScreenController);
  _homeController = std::move(homeController);
  _profileScreenController = std::move(profileScreenController);
  _globalMapController = std::move(globalMapController);
  _fightUIController = std::move(fightUIController);
  _shopDataProvider = std::move(shopDataProvider);
  _districtsCompletedDataController = std::move(districtsCompletedDataController);
  _dromakRarityDetailsProvider = std::move(dromakRarityDetailsProvider);
  _mapsProvider = std::move(mapsProvider);
  _timeProvider = std::move(timeProvider);
  _diceRollStateMachine = std::move(diceRollStateMachine);
  _demandLoader = std::move(demandLoader);
  _premiumService = std::move(premiumService);
  _shardsController = std::move(shardsController);
}

void GameUI::ConstructFromServices() {
  // A screen not bound stays absent.
  Construct(LocatedService<IBossfightScreenController>(), LocatedService<IGameEventScreenController>(),
            LocatedService<IAreaCompletionScreenController>(), LocatedService<IGangScreenController>(),
            LocatedService<ISettingsScreenController>(), LocatedService<IQuestScreenController>(),
            LocatedService<IAvatarScreenController>(), LocatedService<IAchievementScreenController>(),
            LocatedService<IHomeController>(), LocatedService<IProfileScreenController>(),
            LocatedService<IGlobalMapController>(), LocatedService<IFightUIController>(),
            LocatedService<IShopDataProvider>(), LocatedService<IDistrictsCompletedDataController>(),
            LocatedService<IDromakRarityDetailsProvider>(), LocatedService<IMapsProvider>(),
            LocatedService<ITimeProvider>(), LocatedService<IDiceRollStateMachine>(), LocatedService<IDemandLoader>(),
            LocatedService<IPremiumService>(), LocatedService<IShardsController>());
}

// A tester build starts at entry 1, the console with the top panel, and any other at entry 0, the
// top panel alone.
void GameUI::PreInit() { SetUIDebugFeature(Tester() ? 1 : 0); }

void GameUI::SetUIDebugFeature(int index) {
  // An index outside the list is ignored, leaving both the panels and the current index as they
  // were.
  if (index < 0 || index >= static_cast<int>(debugFeaturesToCycle.size())) return;
  currentUIDebugFeatureIndex = index;
  // The entry is a set of bits: DevConsole | TopPanel is 1 | 2 = 3 and shows both groups, while
  // None is 0 and hides both.
  const int features = debugFeaturesToCycle[index];
  SetActive(devConsoleGroup.get(), (features & DevConsole) != 0);
  SetActive(devTopPanelGroup.get(), (features & TopPanel) != 0);
}

void GameUI::Init(std::shared_ptr<IShopUiController> shopUiController, std::shared_ptr<IQuestsStorage>,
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
                  std::shared_ptr<ILocalization> localization,
                  std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                  std::shared_ptr<IQuestTriggerLocalizationController> questTriggerLocalizationController) {
  // The services are stored before anything is wired, subscribed or drawn, since the steps further
  // down read these members. The quests storage is accepted but not kept.
  _shopUiController = std::move(shopUiController);
  _energyController = std::move(energyController);
  _districtsStorage = std::move(districtsStorage);
  _heroController = std::move(heroController);
  _heroStorage = std::move(heroStorage);
  _playerExperienceController = std::move(playerExperienceController);
  _shopStorage = std::move(shopStorage);
  _goodsController = std::move(goodsController);
  _miscInfoDataProvider = std::move(miscInfoDataProvider);
  _premiumDataProvider = std::move(premiumDataProvider);
  _widgetSlotsController = std::move(widgetSlotsController);
  _viewProvider = std::move(viewProvider);
  _shopPurchaseController = std::move(shopPurchaseController);
  _authorityController = std::move(authorityController);
  _announcementManager = std::move(announcementManager);
  _dromaksController = std::move(dromaksController);
  _dromakVisualProvider = std::move(dromakVisualProvider);
  _localization = std::move(localization);
  _remoteAssetsManager = std::move(remoteAssetsManager);
  // Passes the member, because the parameter is empty after the move above.
  if (newAchievementView) newAchievementView->Construct(_remoteAssetsManager);
  _questTriggerLocalizationController = std::move(questTriggerLocalizationController);

  // Claims the slot even when another HUD holds it, so the HUD initialised last is the one inst()
  // returns.
  _instance = this;
  if (mapRootT) mapRootT->SetKeepRootActive(true);
  // The roll button is wired with the view, the tester moves here.
  const bool tester = Tester();
  // The click handler captures only the step count and looks the game up at each tap, so it holds
  // on to neither the HUD nor a game that may since have been replaced.
  const auto wireMove = [tester](MButton* button, int steps) {
    if (!button) return;
    button->gameObject().SetActive(tester);
    auto* click = dynamic_cast<MButton_Click*>(button);
    // Only an MButton_Click can take the handler; any other button is still shown or hidden by the
    // tester flag but does nothing here.
    if (!click) return;
    click->OnClickSet([steps] {
      Game* game = Game::inst.get();
      if (!game) return;
      if (steps == 1)
        game->MoveByOne();
      else
        game->MoveBy(steps);
    });
  };
  wireMove(moveByOneButton.get(), 1);
  wireMove(moveByTwoButton.get(), 2);
  WireFeatureButtons();
  SubscribeBadges();
  SubscribeReadouts();
  // Subscriptions report later changes only, so the first values are drawn by hand. Energy has no
  // call of its own because DrawExperience draws it too.
  DrawArea();
  DrawExperience();
  DrawPower();
  DrawAuthority();
  DrawAvatar();
  if (_shopUiController) _shopUiController->Initialize();
}

void GameUI::EnableRootCanvas() {
  engine::ui::CanvasGroup* group = rootCanvasGroup.get();
  if (!group) return;
  engine::Transform& t = group->transform();
  // The starting look is set before the object is activated, so the canvas does not flash at full
  // size and opacity.
  group->alpha = 0;
  t.SetLocalScale({0.8f, 0.8f, 0.8f});
  group->gameObject().SetActive(true);
  // The sequence may finish after the canvas is gone, so its end handler checks a Ref and not a
  // bare pointer.
  engine::Ref<engine::ui::CanvasGroup> ref(group);
  auto sequence = engine::tween::MakeSequence();
  sequence->Append(engine::tween::DOFade(*group, 1, 0.3f));
  // Joined to the fade, so both start at 0. The next step waits for the longer of the two and runs
  // from 0.3 s to 0.45 s, when input is switched on.
  sequence->Join(engine::tween::DOScale(t, 1.05f, 0.2f));
  sequence->Append(engine::tween::DOScale(t, 1.0f, 0.15f));
  sequence->OnComplete([ref] {
    if (!ref) return;
    ref->interactable = true;
    ref->blocksRaycasts = true;
  });
}

void GameUI::Dispose() {
  UnsubscribeReadouts();
  // A HUD disposed before Init has no slots controller of its own and uses the app-wide one.
  const auto slots =
      _widgetSlotsController ? _widgetSlotsController : LocatedService<IWidgetSlotsController>();
  // A slot is removed only if this HUD has a view in it, so the test must come before the refs are
  // cleared below. A second Dispose finds them empty and leaves the slots alone.
  if (slots && bossActiveView) slots->Remove(BossSlotId);
  if (slots && nextDistrictActiveView) slots->Remove(NextDistrictSlotId);
  bossActiveView = nullptr;
  nextDistrictActiveView = nullptr;
  SubscribeShardsNotifications(false);
  // The badge loop runs on its own and would go on reading the services after the HUD has let go
  // of its subscriptions.
  if (storeBadge_.IsRunning()) StopRoutine(storeBadge_);
  disposables.Dispose();
  homeReadiness_ = nullptr;
}

void GameUI::OnDestroy() {
  // Clears the slot only while it still points here; a newer HUD may have claimed it in its Init,
  // and its entry must survive the old one's teardown.
  if (_instance.get() == this) _instance = nullptr;
  IAchievementManager::ClaimableChanged().UnsubscribeAll(this);
  Dispose();
}

engine::Vector3 GameUI::GetGoodsContainerPosition() const {
  return goodsContainer ? goodsContainer->transform().position() : engine::Vector3{};
}
