/*
 * Runs the fight's screen from picking a squad to the fight under way and the ways out of it. Draw
 * picks the HUD panels, fills them, offers the player's cards from a pool and subscribes to the
 * selection controller; a tapped card asks that controller, whose events then repaint the card and
 * the figures. StartFight puts the picker away, starts the FightManager's fight and sets up the
 * speed and superpunch buttons, while LateUpdate feeds ability banners and floating texts. The
 * async bodies hold a Ref to the view and test it again after a wait. OnDisable drops the
 * selection subscriptions, so a view enabled again needs another Draw.
 */
#include "fight/presentation/FightUIView.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "board/IHeroStorage.h"
#include "characters/DromakAbilitySO.h"
#include "characters/DromakCardDrawerData.h"
#include "characters/IDromakShardsActiveMarker.h"
#include "characters/IDromaksStorage.h"
#include "config/EMiscType.h"
#include "config/IMiscInfoDataProvider.h"
#include "config/IUniversalConditionsController.h"
#include "core/ILocalization.h"
#include "characters/DromakPortraitHelper.h"
#include "characters/IDromakLocalizationProvider.h"
#include "content/IDemandLoader.h"
#include "economy/visuals/EnemyProfileVisualData.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/tween/Shortcuts.h"
#include "core/ServiceLocator.h"
#include "features/shop/IPremiumDataProvider.h"
#include "features/shop/IPremiumPackController.h"
#include "features/shop/IPremiumService.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "fight/FightCheats.h"
#include "fight/FightManager.h"
#include "fight/Fighter.h"
#include "fight/IAllySelectionController.h"
#include "fight/IFightEndController.h"
#include "fight/QaTraceFight.h"
#include "fight/SpeedInfo.h"
#include "fight/presentation/FightDefenceModeView.h"
#include "fight/presentation/FightHudSideView.h"
#include "fight/presentation/superpunch/SuperpunchButtonView.h"
#include "fight/presentation/superpunch/SuperpunchView.h"
#include "economy/currency/Economy.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "fight/ISuperpunchController.h"
#include "ui/items/EItemSize.h"
#include "ui/items/ItemCommonVisualData.h"
#include "ui/tutorial/ITutorialController.h"
#include "platform/IUserSettingsStorage.h"
#include "startup/foundation/GameConfigSO.h"
#include "ui/IModalPopupController.h"
#include "ui/MButton.h"
#include "ui/UIBackKey.h"

namespace {

// With no configuration in use the player counts as no tester.
bool IsTester() { return GameConfigSO::inUse && GameConfigSO::inUse->IAmTester; }

// A button the template leaves out is skipped, so callers need no null test of their own.
void SetShown(const engine::Ref<MButton_Click>& button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

// The start button takes a tap only while an ally stands: its game button and the toolkit button beside it
// (through which a tutorial or tooltip observes its taps) are switched together, so neither takes one alone.
void SetStartUsable(const engine::Ref<MButton_Click>& button, bool usable) {
  if (!button) return;
  button->SetInteractable(usable);
  if (auto* toolkit = button->gameObject().GetComponent<engine::ui::Button>()) toolkit->SetInteractable(usable);
}

}  // namespace

// Each dependency may be absent, so the methods test one before using it and leave its part of the
// screen out. The PvP defence controller comes as a Lazy and is resolved only when the defence
// squad's save is pressed.
void FightUIView::Construct(engine::di::Optional<IAllySelectionController> selectionController,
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
                            engine::di::Lazy<engine::di::Optional<IPvpDefenceUIController>> pvpDefenceUIController) {
  _selectionController = std::move(selectionController);
  _modalPopupController = std::move(modalPopupController);
  _heroStorage = std::move(heroStorage);
  _dromakLocalizationProvider = std::move(dromakLocalizationProvider);
  _dromakVisualProvider = std::move(dromakVisualProvider);
  _demandLoader = std::move(demandLoader);
  _fightEndController = std::move(fightEndController);
  _dromaksStorage = std::move(dromaksStorage);
  _shardsActiveMarker = std::move(shardsActiveMarker);
  _userSettingsStorage = std::move(userSettingsStorage);
  _miscInfoDataProvider = std::move(miscInfoDataProvider);
  _universalConditionsController = std::move(universalConditionsController);
  _localization = std::move(localization);
  _superpunchController = std::move(superpunchController);
  _tutorialController = std::move(tutorialController);
  _itemVisualProvider = std::move(itemVisualProvider);
  _pvpDefenceUIController = std::move(pvpDefenceUIController);
  // Tells OnDefenceSaveExitClicked that the lazy controller has been handed over and may be asked
  // for its value.
  _constructed = true;
}

// Chooses a HUD pair before any fight is known, so the panel references do not wait for the first
// Draw. The card pool is built once here, and its template depends on what Construct has stored by
// then.
void FightUIView::Awake() {
  SelectHudLayout(EFightType::None);
  CreatePool();
  // Callbacks kept by other objects hold a Ref and test it, because they can be called after the
  // view is gone.
  engine::Ref<FightUIView> self(this);
  UIBackKey::On(gameObject()).action = [self] {
    if (self) self->OnBackKey();
  };
}

void FightUIView::OnEnable() {
  inst = engine::Ref<FightUIView>(this);
  // Listed among the open views with its back key, so a script sees the fight's buttons on top of the
  // board's screens and Escape reaches the fight.
  UIBackKey::On(gameObject()).Opened();
}

// The back key leads to the flee dialog only when the flee button itself could be pressed. The
// tests go from the broadest reason to the narrowest, and the first that holds is logged. In a
// boss fight, for example, DrawBody leaves the flee button visible but not interactable, so the
// third reason applies.
void FightUIView::OnBackKey() {
  const char* why = nullptr;
  if (_isDefenceSetUp)
    why = "the defence squad is left by its save and exit";
  else if (!fleeFightButton || !fleeFightButton->gameObject().activeInHierarchy())
    why = "the fight is under way and ends by itself";
  else if (!fleeFightButton->interactable || !fleeFightButton->CanInteract())
    why = "this fight cannot be fled";
  if (why) {
    engine::Log::Info(fmt::format("[FightUIView] The back key does nothing: {}.", why));
    return;
  }
  ShowFleeDialog();
}

// Undoes what works while the view is on screen: the pulse, banners, floating texts, speed button
// listeners and selection subscriptions. DrawBody makes the subscriptions again.
void FightUIView::OnDisable() {
  if (auto* key = gameObject().GetComponent<UIBackKey>()) key->Closed();
  ClearPulse();
  ClearAbilityBanners();
  ClearFightEventTexts();
  for (const engine::Ref<FIghtSpeedButtonView>& button : SpeedButtons)
    if (button) button->RemoveClickListeners();
  if (_selectionController && _useInternalSelection) {
    // The view's raw pointer is the key under which DrawBody subscribed. Its handlers also capture
    // that pointer untested, so they must be gone before the view is.
    _selectionController->OnSelected().UnsubscribeAll(this);
    _selectionController->OnDeselected().UnsubscribeAll(this);
    _selectionController->OnSelectionChanged().UnsubscribeAll(this);
  }
}

void FightUIView::OnDestroy() {
  // The premium subscription lasts for the view's whole life, not just while it is enabled, so it
  // ends here and not in OnDisable.
  if (_premiumActiveChanged) _premiumActiveChanged->Dispose();
  // Another view may have taken over inst in its own OnEnable, and that registration must survive
  // the destruction of this one.
  if (inst.get() == this) inst.Reset();
}

// Wires the buttons whose actions stay the same from fight to fight. The flee button is wired in
// DrawBody instead, and the speed buttons in SetUpSpeedButtons.
void FightUIView::Init() {
  if (startFightButton) {
    engine::Ref<FightUIView> self(this);
    startFightButton->OnClickSet([self] {
      if (self) self->StartFight();
    });
  }
  const FightManager* manager = FightManager::inst.get();
  // The win and defeat buttons are not offered here in a raid, even to a tester.
  const bool raid = manager && manager->fightData.mobData.type == EFightType::Raid;
  const bool tester = IsTester() && !raid;
  if (winFightButton) winFightButton->OnClickSet([] { FightCheats::WinFight(); });
  if (defeatFightButton) defeatFightButton->OnClickSet([] { FightCheats::DefeatFight(); });
  ShowTesterButtons(tester);
  if (superpunchButton) {
    engine::Ref<FightUIView> self(this);
    superpunchButton->SetOnClickCallback([self] {
      if (self) self->OnSuperpunchButtonClicked();
    });
  }
  if (_defenceMode) {
    // Unsubscribing first keeps a repeated Init from running the save twice for one click.
    _defenceMode->OnSaveExitClicked.Unsubscribe(this, &FightUIView::OnDefenceSaveExitClicked);
    _defenceMode->OnSaveExitClicked.Subscribe(this, &FightUIView::OnDefenceSaveExitClicked);
  }
}

void FightUIView::ShowTesterButtons(bool show) {
  SetShown(winFightButton, show);
  SetShown(defeatFightButton, show);
}

// Turns on the panels of one layout and off those of the others, then points _allyHud and
// _enemyHud at the chosen pair. The first matching entry wins, so the order of the list matters.
// With an empty list the two references stay as they were, which is why callers test HasHud.
void FightUIView::SelectHudLayout(EFightType fightType) {
  if (_hudLayouts.empty()) {
    engine::Log::Error("No HUD layouts are set on FightUIView");
    return;
  }
  // The first entry is the fallback: with two layouts and neither matching the type, the first is
  // shown and the second hidden.
  const FightHudLayoutEntry* chosen = &_hudLayouts.front();
  for (const FightHudLayoutEntry& entry : _hudLayouts)
    if (entry.Matches(fightType)) {
      chosen = &entry;
      break;
    }
  for (const FightHudLayoutEntry& entry : _hudLayouts) {
    // Compared by address, so two entries with equal contents still count as different layouts.
    const bool on = &entry == chosen;
    if (entry._ally) entry._ally->gameObject().SetActive(on);
    if (entry._enemy) entry._enemy->gameObject().SetActive(on);
  }
  _allyHud = chosen->_ally;
  _enemyHud = chosen->_enemy;
}

void FightUIView::Draw(const MobData& enemies) { DrawAsync(enemies).Forget(); }

// Hands over to a body that owns a Ref and its own copy of the mob data. Both then live in the
// coroutine across its waits, whatever happens to the caller's reference.
engine::Task<> FightUIView::DrawAsync(MobData enemies) {
  return DrawBody(engine::Ref<FightUIView>(this), std::move(enemies));
}

// Draws the selection stage for one fight. It first resets the state of the previous fight, then
// fills the ally side, the enemy side and the card picker, and subscribes to selection changes
// last. The waits for pictures and cards can outlast the view, hence the repeated tests of self
// and the HUD.
engine::Task<> FightUIView::DrawBody(engine::Ref<FightUIView> self, MobData enemies) {
  self->_isDefenceSetUp = enemies.type == EFightType::PvpDefence;
  self->_fightType = enemies.type;
  self->_fleeAsked = false;
  // Flee latches this flag, so without the reset a view used for a second fight could not be fled.
  self->_fled = false;
  self->SelectHudLayout(enemies.type);
  self->HideSuperpunchButton();
  // The lines below dereference both HUD panels without a test of their own.
  if (!self->HasHud()) co_return;
  const FightManager* manager = FightManager::inst.get();
  const bool anyAlly = manager && manager->alliesCount > 0;
  if (self->_defenceMode) {
    self->_defenceMode->SetActive(self->_isDefenceSetUp);
    self->_defenceMode->SetSaveInteractable(anyAlly);
  }
  if (self->startFightButton) {
    SetShown(self->startFightButton, !self->_isDefenceSetUp);
    self->startFightButton->RegisterAs(StartButtonId);
    SetStartUsable(self->startFightButton, anyAlly);
  }
  if (self->fleeFightButton) {
    SetShown(self->fleeFightButton, !self->_isDefenceSetUp);
    self->fleeFightButton->RegisterAs(FleeButtonId);
    // A boss fight keeps the flee button on screen but dead, and OnBackKey follows the same flag.
    self->fleeFightButton->SetInteractable(enemies.type != EFightType::Bossfight);
    self->fleeFightButton->OnClickSet([self] {
      if (self) self->ShowFleeDialog();
    });
  }
  // The win and defeat buttons act on a running fight, so they stay hidden through selection and
  // come back in StartFightBody.
  self->ShowTesterButtons(false);
  if (self->gangMemberDrawerScrollParent) self->gangMemberDrawerScrollParent->SetActive(true);

  if (self->_dromakVisualProvider && self->_heroStorage) {
    engine::Task<IDromakVisualProvider::SpriteRef> avatar =
        self->_dromakVisualProvider->GetConcreteDromakCardSprite(std::to_string(self->_heroStorage->HeroAvatar()));
    const IDromakVisualProvider::SpriteRef portrait = co_await avatar;
    // The view may have been destroyed, or its panels lost, while the portrait loaded.
    if (!self || !self->HasHud()) co_return;
    if (portrait && self->_allyHud->ProfileImage()) self->_allyHud->ProfileImage()->SetSprite(portrait);
  }
  self->_enemyHud->HideStaticAbilityBanner();
  self->_allyHud->HideStaticAbilityBanner();
  self->SetAllyPowerText();
  self->UpdatePowerSumTexts();
  // False means the ally side; the enemy's health is drawn further down, and only when there is an
  // enemy panel to show.
  self->UpdateHealth(false);
  if (self->_heroStorage) self->_allyHud->SetDisplayName(self->_heroStorage->HeroName());

  if (self->_isDefenceSetUp) {
    // Setting up a defence squad has no opponent yet, so the whole enemy panel goes and the name,
    // portrait and power steps are skipped.
    self->_enemyHud->gameObject().SetActive(false);
  } else {
    // A name given in the mob data wins over the localized one; the key is looked up only when
    // that name is empty.
    std::string name = enemies.enemyName;
    if (name.empty() && self->_dromakLocalizationProvider)
      name = self->_dromakLocalizationProvider->GetName(enemies.enemyNameKey);
    self->_enemyHud->SetDisplayName(name);
    if (self->_dromakVisualProvider) {
      engine::Task<IDromakVisualProvider::SpriteRef> portraitLoad =
          self->_dromakVisualProvider->GetEnemyPortrait(std::make_shared<const MobData>(enemies));
      const IDromakVisualProvider::SpriteRef portrait = co_await portraitLoad;
      if (!self || !self->HasHud()) co_return;
      engine::ui::Image* image = self->_enemyHud->ProfileImage();
      if (image) image->SetSprite(portrait);
      bool flip = false;
      if (!enemies.mobsters.empty()) {
        engine::Task<EnemyProfileVisual> profileLoad =
            self->_dromakVisualProvider->GetEnemyProfileVisual(enemies.mobsters);
        const EnemyProfileVisual profile = co_await profileLoad;
        if (!self || !self->HasHud()) co_return;
        // The profile's mirroring is meant for its own picture only.
        flip = portrait && profile.Sprite == portrait && profile.FlipX;
      }
      // Called with false as well, so the mirroring is decided anew for each enemy and not only
      // when a flip is wanted.
      DromakPortraitHelper::SetPortraitFlip(self->_enemyHud->ProfileImage(), flip);
    }
    // The manager is looked up again because the pointer taken at the top may be out of date after
    // the waits.
    if (const FightManager* current = FightManager::inst.get(); current && self->_enemyHud->PowerText())
      self->_enemyHud->PowerText()->SetText(std::to_string(current->enemyEDPS()));
    self->UpdatePowerSumTexts();
    self->UpdateHealth(true);
  }

  engine::Task<> picker = self->DrawGangMembersAsync();
  // The cards must be in _gangMemberDrawers before the subscriptions below, because the handlers
  // find the card to repaint by searching that list.
  co_await picker;
  if (!self) co_return;
  self->DisableSpeedButtons();
  self->HideSuperpunchButton();
  if (self->superpunchView) self->superpunchView->Hide(false);

  if (self->_selectionController && self->_useInternalSelection) {
    IAllySelectionController& selection = *self->_selectionController;
    FightUIView* raw = self.get();
    // A redraw comes through here again, so old handlers go first; otherwise one selection would
    // be handled once per Draw.
    selection.OnSelected().UnsubscribeAll(raw);
    selection.OnDeselected().UnsubscribeAll(raw);
    selection.OnSelectionChanged().UnsubscribeAll(raw);
    // The handlers capture the plain pointer without a liveness test, relying on OnDisable to
    // unsubscribe them.
    selection.OnSelected().Subscribe(raw, [raw](std::int32_t id) { raw->OnAllySelected(id); });
    selection.OnDeselected().Subscribe(raw, [raw](std::int32_t id) { raw->OnAllyDeselected(id); });
    selection.OnSelectionChanged().Subscribe(raw, [raw] { raw->UpdateSelectionUI(); });
  }
}

void FightUIView::StartFight() { StartFightAsync().Forget(); }

engine::Task<> FightUIView::StartFightAsync() { return StartFightBody(engine::Ref<FightUIView>(this)); }

// Takes the screen from selection to the running fight. Up to the point where started is set, any
// failure brings the picker back through RestoreSelection; from then on a failure ends the fight
// as a defeat, unless it has already finished.
engine::Task<> FightUIView::StartFightBody(engine::Ref<FightUIView> self) {
  // The pulse scales the card roots, so it is stopped and their scale restored before
  // ReturnGangMembers gives the cards back to the pool.
  self->ClearPulse();
  SetShown(self->startFightButton, false);
  SetShown(self->fleeFightButton, false);
  self->ReturnGangMembers();
  if (self->gangMemberDrawerScrollParent) self->gangMemberDrawerScrollParent->SetActive(false);
  if (IsTester()) {
    for (const engine::Ref<MButton_Click>& button : {self->winFightButton, self->defeatFightButton}) {
      if (!button) continue;
      engine::Transform* parent = button->transform().parent();
      // A button under an inactive parent would stay invisible however it is switched, so it moves
      // directly under the view. The last sibling place puts it over the view's other children.
      if (parent && !parent->gameObject().activeInHierarchy()) button->transform().SetParent(&self->transform(), true);
      button->transform().SetAsLastSibling();
      button->gameObject().SetActive(true);
    }
  }
  // A failure before the fight began gives the selection back; one after it leaves the fight as lost, so
  // the player is never left on a screen without a way on.
  bool started = false;
  try {
    if (self->_demandLoader) {
      // The fighters' shared content is awaited before the manager is touched, so a failed load
      // still counts as a failure before the start.
      engine::Task<> ready = self->_demandLoader->EnsureReadyAsync({FightersCommonLabel});
      co_await ready;
    }
    if (!self) co_return;
    FightManager* manager = FightManager::inst.get();
    // Thrown into the catch below, so a missing manager takes the same way back to selection as a
    // failed load.
    if (!manager) throw engine::InvalidOperation("there is no fight manager");
    // Set before the call and not after it: a StartFight that throws midway may have changed the
    // fight already, and the selection can no longer be given back.
    started = true;
    engine::Task<> start = manager->StartFight();
    // The buttons are set up before the start is awaited, so they do not have to wait for it to
    // complete. SetUpSpeedButtons applies the time scale only if the manager already has its
    // fighters.
    self->SetUpSpeedButtons();
    co_await start;
    // The wait may have outlived the view, and the superpunch button is only set up on a screen
    // that still has its HUD.
    if (self && self->HasHud()) {
      engine::Task<> superpunch = self->SetupSuperpunchButton();
      co_await superpunch;
    }
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("[FightUIView] The fight could not start: {}", engine::ExceptionFullText(e)));
    if (!self) co_return;
    if (!started) {
      self->RestoreSelection();
      co_return;
    }
    FightManager* manager = FightManager::inst.get();
    // A fight that has already finished is left alone, so it is not left a second time with a
    // defeat written over its result.
    if (manager && !manager->hasFinished && self->_fightEndController) {
      manager->hasFinished = true;
      manager->fightData.result = EFightResult::Defeat;
      self->_fightEndController->LeaveFight(manager->fightData);
    }
  }
}

// Reverses the first steps of StartFightBody. The cards went back to the pool there, so the picker
// has to be drawn anew and not merely shown. While a defence squad is set up the start and flee
// buttons stay hidden, as in DrawBody.
void FightUIView::RestoreSelection() {
  const FightManager* manager = FightManager::inst.get();
  if (startFightButton && !_isDefenceSetUp) {
    SetShown(startFightButton, true);
    SetStartUsable(startFightButton, manager && manager->alliesCount > 0);
  }
  if (!_isDefenceSetUp) SetShown(fleeFightButton, true);
  if (gangMemberDrawerScrollParent) gangMemberDrawerScrollParent->SetActive(true);
  DrawGangMembers();
}

void FightUIView::ShowFleeDialog() { ShowFleeDialogAsync().Forget(); }

engine::Task<> FightUIView::ShowFleeDialogAsync() { return FleeDialogBody(engine::Ref<FightUIView>(this)); }

// Asks once and flees on a yes. _fleeAsked covers the time the dialog is open and _fled the time
// after fleeing, so pressing the back key twice, or the key and then the button, gives one
// question.
engine::Task<> FightUIView::FleeDialogBody(engine::Ref<FightUIView> self) {
  if (self->_fleeAsked || self->_fled || !self->_modalPopupController) co_return;
  self->_fleeAsked = true;
  ModalPopupParams question;
  question.DescriptionKey = BattleFleeDialogKey;
  engine::Task<bool> answer = self->_modalPopupController->ShowModal(std::move(question), EModalViewMode::HaveChoiceMode,
                                                                     EModalPopupSize::OnlyDescription);
  const bool confirmed = co_await answer;
  if (!self) co_return;
  // Cleared whatever the answer, so a player who said no can be asked again.
  self->_fleeAsked = false;
  if (confirmed) self->Flee();
}

// Ends the fight as a defeat marked as fled.
void FightUIView::Flee() {
  if (_fled) return;
  FightManager* manager = FightManager::inst.get();
  if (!manager || !_fightEndController) return;
  // Set only once both the manager and the end controller are known to be there; if either is
  // missing, a later attempt is still possible.
  _fled = true;
  ClearPulse();
  // The result is written before LeaveFight because that call is handed the same fightData.
  manager->fightData.didFlee = true;
  manager->fightData.result = EFightResult::Defeat;
  _fightEndController->LeaveFight(manager->fightData);
}

void FightUIView::SetAllyPowerText() {
  const FightManager* manager = FightManager::inst.get();
  if (manager && _allyHud && _allyHud->PowerText()) _allyHud->PowerText()->SetText(std::to_string(manager->allyEDPS()));
}

// Follows each change of the selection. Taking off the last ally brings alliesCount to 0, which
// disables the start button and, in defence mode, the save button; adding one enables them again.
void FightUIView::UpdateSelectionUI() {
  const FightManager* manager = FightManager::inst.get();
  if (!manager || !HasHud()) return;
  const bool anyAlly = manager->alliesCount > 0;
  SetStartUsable(startFightButton, anyAlly);
  if (_defenceMode && _defenceMode->IsActive()) _defenceMode->SetSaveInteractable(anyAlly);
  SetAllyPowerText();
  UpdatePowerSumTexts();
  UpdateHealth(false);
}

// Refreshes the same ally figures as UpdateSelectionUI but leaves the start and save buttons as
// they are.
void FightUIView::UpdatePlayerData() {
  if (!FightManager::inst || !HasHud()) return;
  SetAllyPowerText();
  UpdatePowerSumTexts();
  UpdateHealth(false);
}

// Draws one side's bar and text: 150 of 200 health fills the bar to 0.75 and reads "150 / 200".
// Without a manager both numbers are 0.
void FightUIView::UpdateHealth(bool isEnemy) {
  if (!HasHud()) return;
  const FightManager* manager = FightManager::inst.get();
  const std::int32_t current = !manager ? 0 : isEnemy ? manager->enemyHealth : manager->allyHealth;
  const std::int32_t start = !manager ? 0 : isEnemy ? manager->startEnemyHealth : manager->startAllyHealth;
  FightHudSideView& side = isEnemy ? *_enemyHud : *_allyHud;
  // A starting health of 0 gives an empty bar and avoids a division by zero; the cast keeps 150 /
  // 200 from becoming 0 in integer division.
  if (side.HealthBar())
    side.HealthBar()->SetFillAmount(start == 0 ? 0.0f : static_cast<float>(current) / static_cast<float>(start));
  if (side.HealthText()) side.HealthText()->SetText(fmt::format("{} / {}", current, start));
}

// The power sums are a tester's figures: for everyone else the text objects are switched off, not
// just left blank.
void FightUIView::UpdatePowerSumTexts() {
  if (!HasHud()) return;
  const bool tester = IsTester();
  const FightManager* manager = FightManager::inst.get();
  if (engine::ui::Text* ally = _allyHud->PowerSumText()) {
    ally->gameObject().SetActive(tester);
    if (tester && manager) ally->SetText(fmt::format("A_PWR_Sum: {}", manager->allyPower()));
  }
  if (engine::ui::Text* enemy = _enemyHud->PowerSumText()) {
    enemy->gameObject().SetActive(tester);
    if (tester && manager) enemy->SetText(fmt::format("E_PWR_Sum: {}", manager->enemyPower()));
  }
}

void FightUIView::OnDefenceSaveExitClicked() {
  // A view built outside a container has nothing to look up.
  std::shared_ptr<IPvpDefenceUIController> defence;
  if (_constructed) defence = _pvpDefenceUIController.Value();
  // A null controller stands for PvP being switched off; the request is then logged and dropped,
  // and the view stays open.
  if (!defence) {
    engine::Log::Error("FightUIView: запрошено сохранение защиты PvP, но PvP выключен.");
    return;
  }
  defence->RequestSaveAndExit();
}

// Builds the pool of picker cards at most once. The shards card is the template only when both the
// marker and its prefab are there, otherwise the plain card is. A later change of the marker has
// no effect on an existing pool.
void FightUIView::CreatePool() {
  if (_drawerPool || !gangMemberDrawerContainterT) return;
  FightDromakCardDrawer* tmpl = _shardsActiveMarker && _dromakShardsCardPrefab ? _dromakShardsCardPrefab.get()
                                                                               : _dromakCardPrefab.get();
  if (!tmpl) return;
  _drawerPool = std::make_unique<ComponentPool<FightDromakCardDrawer>>(*tmpl, *gangMemberDrawerContainterT, 25, 4);
  _drawerPool->Prewarm();
}

void FightUIView::DrawGangMembers() { DrawGangMembersAsync().Forget(); }

engine::Task<> FightUIView::DrawGangMembersAsync() { return DrawGangMembersBody(engine::Ref<FightUIView>(this)); }

// Fills the picker with the player's cards in sorted order, marks those already standing in the
// fight and starts the pulse of the rest. It also serves redraws, so each step has to cope with a
// card that was drawn before.
engine::Task<> FightUIView::DrawGangMembersBody(engine::Ref<FightUIView> self) {
  if (!self->_drawerPool || !self->gangMemberDrawerScrollParent || !self->gangMemberDrawerContainterT) co_return;
  std::vector<std::int32_t> selectedIds;
  // The manager's cards hold both sides, so enemies are left out; their IDs must not mark a card
  // of the player as selected.
  if (const FightManager* manager = FightManager::inst.get())
    for (const DromakCard& card : manager->dromakCards)
      if (!card.isEnemy) selectedIds.push_back(card.ID);
  const std::vector<DromakCard> offered =
      self->_dromaksStorage ? DromakCard::SortDromakCards(self->_dromaksStorage->DromakCards()) : std::vector<DromakCard>{};
  // The pool gets the view's own list of drawers along with the number wanted, and the loop below
  // reads its cards from that list.
  engine::Task<> capacity =
      self->_drawerPool->EnsureCapacityAsync(static_cast<int>(offered.size()), self->_gangMemberDrawers);
  co_await capacity;
  if (!self) co_return;
  // The offer and the drawers can differ in number, and the smaller bounds the loop: 12 cards with
  // 10 drawers draw 10.
  const std::size_t count = std::min(offered.size(), self->_gangMemberDrawers.size());
  for (std::size_t i = 0; i < count; ++i) {
    FightDromakCardDrawer* drawer = self->_gangMemberDrawers[i].get();
    if (!drawer) continue;
    const DromakCard& card = offered[i];
    // A card the pool made past its idle ones keeps the template's hidden state.
    drawer->gameObject().SetActive(true);
    // Must come before the subscription below, so a reused card does not gather one more handler
    // with every redraw.
    drawer->ClearEventHandlers();
    DromakCardDrawerData request;
    request.DromakCard = card;
    request.coloredAbilities = false;
    drawer->Draw(request);
    // The name carries the card's ID, so a card numbered 7 is registered as fight_dromak_7
    // wherever it stands in the list.
    if (drawer->mainButton) drawer->mainButton->RegisterAs(fmt::format("fight_dromak_{0}", card.ID));
    if (self->_useInternalSelection) {
      engine::Ref<FightUIView> view = self;
      drawer->OnClickAction = [view](FightDromakCardDrawer& tapped) {
        if (view) view->ClickOnCardDrawer(tapped);
      };
    } else {
      drawer->OnClickAction = nullptr;
    }
    engine::Ref<FightDromakCardDrawer> held(drawer);
    FightUIView* raw = self.get();
    // Any change of the card's selection, by a tap or by code, moves its root into or out of the
    // pulse set. The running pulse is not rebuilt here: a card added to the set joins at the next
    // cycle.
    drawer->OnSelected.Subscribe([raw, held] {
      if (held) raw->AddObjectTween(held->IsSelected(), held->rootT.get());
    });
    drawer->SetSelected(std::find(selectedIds.begin(), selectedIds.end(), card.ID) != selectedIds.end());
    // Called directly as well, so the card is sorted into or out of the pulse set even if
    // SetSelected raises no event. Doing it twice is harmless, because AddObjectTween checks
    // membership.
    self->AddObjectTween(drawer->IsSelected(), drawer->rootT.get());
  }
  // Started once after the loop, when the set is complete, so all the cards begin in step.
  self->StartQueuedTweens();
  self->RefreshScrollbar();
}

// Shows the bar only when the cards do not fit. If the content or the viewport is missing, the bar
// is hidden.
void FightUIView::RefreshScrollbar() {
  if (!verticalScrollbar) return;
  auto* content = dynamic_cast<engine::RectTransform*>(gangMemberDrawerContainterT.get());
  bool overflows = false;
  if (content && viewport) {
    // The grid and its size fitter run before the next frame's layout; the bar is decided now.
    engine::ui::LayoutRebuilder::Rebuild(*content);
    // Half a unit of slack ignores rounding in the layout: content of 400.3 in a viewport of 400
    // shows no bar, content of 401 does.
    overflows = content->rect().height > viewport->rect().height + 0.5f;
  }
  verticalScrollbar->gameObject().SetActive(overflows);
}

// The list is emptied along with the return, so the view does not go on using cards that belong to
// the pool again.
void FightUIView::ReturnGangMembers() {
  if (_drawerPool) _drawerPool->ReturnAll(_gangMemberDrawers);
  _gangMemberDrawers.clear();
}

void FightUIView::ClickOnCardDrawer(FightDromakCardDrawer& drawer) { SelectGangMember(drawer); }

// Only asks the controller and does not touch the card. A granted request comes back through
// OnAllySelected or OnAllyDeselected, which repaint it; a refused one leaves the card as it was.
void FightUIView::SelectGangMember(FightDromakCardDrawer& drawer) {
  if (!_selectionController) return;
  const std::int32_t id = drawer.Card().ID;
  if (drawer.IsSelected())
    _selectionController->TryDeselect(id);
  else
    _selectionController->TrySelect(id);
}

void FightUIView::OnAllySelected(std::int32_t id) { SetDromakSelected(id, true); }

void FightUIView::OnAllyDeselected(std::int32_t id) { SetDromakSelected(id, false); }

// The drawers keep their ID as text, hence the conversion. The first match is repainted, and an ID
// without a card on the picker changes nothing.
void FightUIView::SetDromakSelected(std::int32_t id, bool isSelected) {
  const std::string text = std::to_string(id);
  for (const engine::Ref<FightDromakCardDrawer>& drawer : _gangMemberDrawers)
    if (drawer && drawer->DromakId() == text) {
      drawer->SetSelected(isSelected);
      return;
    }
}

// Tries every card not yet selected and returns how many the controller accepted. A refusal does
// not end the loop: with 6 cards, 2 of them selected and 3 more accepted, the result is 3.
std::int32_t FightUIView::SelectAllGangMembers() {
  if (!_selectionController) return 0;
  std::int32_t selected = 0;
  // A copy: each success redraws a card through the selection events.
  const std::vector<engine::Ref<FightDromakCardDrawer>> drawers = _gangMemberDrawers;
  for (const engine::Ref<FightDromakCardDrawer>& drawer : drawers)
    if (drawer && !drawer->DromakId().empty() && !drawer->IsSelected() &&
        _selectionController->TrySelect(drawer->Card().ID))
      ++selected;
  return selected;
}

// The result points into the card itself, so it must not be kept past the life of that card. Null
// means no card on the picker has the ID.
const TutorialFocusTarget* FightUIView::GetCharacterPlaceHolderData(const std::string& id) const {
  for (const engine::Ref<FightDromakCardDrawer>& drawer : _gangMemberDrawers)
    if (drawer && drawer->DromakId() == id) return &drawer->_placeHolderData;
  return nullptr;
}

// Keeps the set of cards that pulse, namely the unselected ones; it starts no tween itself. The
// card's running tween is killed and its scale set back to one, so a card selected in mid-pulse
// does not stay at an odd size.
void FightUIView::AddObjectTween(bool isSelected, engine::RectTransform* cardRoot) {
  if (!cardRoot) return;
  // CreateTween sets this same address as the target; the two must agree or the kill finds
  // nothing.
  engine::tween::Kill(static_cast<const void*>(cardRoot));
  cardRoot->SetLocalScale(engine::Vector3::one());
  const auto member = std::find_if(_pulseSet.begin(), _pulseSet.end(),
                                   [cardRoot](const engine::Ref<engine::RectTransform>& r) { return r.get() == cardRoot; });
  if (isSelected) {
    if (member != _pulseSet.end()) _pulseSet.erase(member);
  } else if (member == _pulseSet.end()) {
    _pulseSet.emplace_back(cardRoot);
  }
}

// Builds one beat for one card: to _scaleRange in 55% of the cycle and back to full size in the
// other 45%. With a range of 0.9 and a cycle of 1 second, the card reaches 0.9 after 0.55 s and is
// back at 1 after 1 s.
engine::tween::TweenPtr FightUIView::CreateTween(engine::RectTransform& cardRoot) const {
  const engine::Vector3 start = engine::Vector3::one();
  engine::tween::SequencePtr pulse = engine::tween::MakeSequence();
  auto down = engine::tween::DOScale(cardRoot, start * _scaleRange, _scaleCycleDuration * 0.55f);
  down->SetEase(engine::tween::Ease::OutQuad);
  auto up = engine::tween::DOScale(cardRoot, start, _scaleCycleDuration * 0.45f);
  up->SetEase(engine::tween::Ease::OutQuad);
  pulse->Append(down);
  pulse->Append(up);
  pulse->SetTarget(static_cast<const void*>(&cardRoot));
  return pulse;
}

// Plays one cycle and calls itself when it completes. Rebuilding each time, in place of a looped
// sequence, lets cards selected or deselected meanwhile leave or join. On an inactive view it does
// nothing, which also ends the chain until the picker is drawn again.
void FightUIView::StartQueuedTweens() {
  if (!gameObject().activeInHierarchy()) return;
  // A call made while a cycle is running replaces it, so two chains do not scale the same cards.
  StopPulse();
  // Roots destroyed since the last cycle are removed first, because the loop below dereferences
  // the rest without a test.
  std::erase_if(_pulseSet, [](const engine::Ref<engine::RectTransform>& r) { return !r; });
  _pulse = engine::tween::MakeSequence();
  // Every unselected card pulses in every cycle, all together.
  for (const engine::Ref<engine::RectTransform>& root : _pulseSet) _pulse->Join(CreateTween(*root));
  // Besides the rest between beats, this keeps the cycle alive with an empty set: when all cards
  // are selected the sequence is just this interval, and a card deselected later is still picked
  // up.
  _pulse->AppendInterval(0.15f);
  engine::Ref<FightUIView> self(this);
  _pulse->OnComplete([self] {
    if (self) self->StartQueuedTweens();
  });
}

void FightUIView::StopPulse() {
  if (!_pulse) return;
  // Moved to a local before the kill, so _pulse is already empty for anything called in the
  // meantime and the sequence lives until Kill returns.
  engine::tween::SequencePtr running = std::move(_pulse);
  _pulse.reset();
  running->Kill();
}

// Stops the pulse for good and gives the cards back their full size, which a kill in mid-beat does
// not do.
void FightUIView::ClearPulse() {
  StopPulse();
  for (const engine::Ref<engine::RectTransform>& root : _pulseSet)
    if (root) root->SetLocalScale(engine::Vector3::one());
  _pulseSet.clear();
}

bool FightUIView::IsUnlocked(const SpeedInfo& speedInfo) const {
  // Normal speed needs no condition, so there is an unlocked speed even when the providers are
  // absent; the others are locked in that case.
  if (speedInfo.Speed() == 1.0f) return true;
  if (!_miscInfoDataProvider || !_universalConditionsController) return false;
  // No value names no condition: the speed stays locked whatever the conditions say of an empty id.
  const std::string condition = _miscInfoDataProvider->GetValue<std::string>(speedInfo.UnlockKey());
  return !condition.empty() && _universalConditionsController->IsConditionSatisfied(condition);
}

// Keeps the speeds out of the selection stage. The listeners go too, and SetUpSpeedButtons has to
// initialize the buttons again.
void FightUIView::DisableSpeedButtons() {
  for (const engine::Ref<FIghtSpeedButtonView>& button : SpeedButtons) {
    if (!button) continue;
    button->gameObject().SetActive(false);
    button->RemoveClickListeners();
  }
}

// The offer needs a player without active premium, satisfied conditions and a pack controller to
// show the popup. If any of the services is missing, there is no offer.
bool FightUIView::IsPremiumSpeedOffered() const {
  const auto premium = LocatedService<IPremiumService>();
  const auto conditions = LocatedService<IPremiumDataProvider>();
  return premium && conditions && !premium->IsActive() && conditions->IsConditionsSatisfied() &&
         LocatedService<IPremiumPackController>();
}

// Pairs each speed with the button at the same index, so the template's buttons must follow the
// order of SpeedInfo::Options. Each button becomes selectable, purchasable or locked, and the
// saved speed is then restored if it is still unlocked. It can run again during a fight.
void FightUIView::SetUpSpeedButtons() {
  // Subscribed once and kept until OnDestroy. When premium becomes active the whole row is set up
  // anew, so the speeds it unlocks open at once; the loss of premium is not acted on here.
  if (!_premiumActiveChanged)
    if (const auto premium = LocatedService<IPremiumService>())
      _premiumActiveChanged = premium->ActiveChanged().Subscribe([self = engine::Ref<FightUIView>(this)](bool active) {
        if (self && active) self->SetUpSpeedButtons();
      });
  constexpr auto speeds = SpeedInfo::Options();
  const float saved = _userSettingsStorage ? _userSettingsStorage->FightSpeed() : 1.0f;
  std::optional<std::size_t> defaultRow, savedRow;
  std::vector<bool> unlocked(speeds.size(), false);
  bool missingButton = false;
  for (std::size_t i = 0; i < speeds.size(); ++i) {
    const SpeedInfo& row = speeds[i];
    unlocked[i] = IsUnlocked(row);
    if (row.Speed() == 1.0f && !defaultRow) defaultRow = i;
    // The saved value is matched with a tolerance because it may not come back bit for bit: 1.9995
    // would still find a speed of 2. Only the first match counts.
    if (std::fabs(row.Speed() - saved) < 0.001f && !savedRow) savedRow = i;
    FIghtSpeedButtonView* button = i < SpeedButtons.size() ? SpeedButtons[i].get() : nullptr;
    if (!button) {
      missingButton = true;
      continue;
    }
    std::string tooltip;
    if (row.Speed() != 1.0f && _localization) {
      const std::string key = std::string(speedTooltipText) + engine::Enum::ToString(row.UnlockKey());
      const std::string value =
          _miscInfoDataProvider ? _miscInfoDataProvider->GetValue<std::string>(row.UnlockKey()) : std::string();
      // The text comes from a key ending in the name of the unlock entry, with that entry's value
      // in place of {0}. Normal speed has no condition to explain and keeps an empty tooltip.
      tooltip = _localization->GetAndReplace(key, "{0}", value);
    }
    button->gameObject().SetActive(true);
    button->Initialize(tooltip, static_cast<std::int32_t>(i));
    if (unlocked[i]) {
      // Unlocked buttons all start as not chosen; the one in force is marked after the loop.
      button->SetNonActive();
      engine::Ref<FIghtSpeedButtonView> held(button);
      const float speed = row.Speed();
      const std::shared_ptr<IUserSettingsStorage> settings = _userSettingsStorage;
      // Stores the choice, applies it to the running game and marks the button. The settings are
      // captured by shared pointer and the button by Ref, so the action does not depend on the
      // view.
      button->ActivateAction = [held, speed, settings] {
        if (settings) settings->SetFightSpeed(speed);
        engine::Time::SetTimeScale(speed);
        QA_TRACE(QaTraceFight::Speed(speed, "button"));
        if (held) held->SetActive();
      };
    } else {
      // The premium speed (the fastest, kept for subscribers) is offered through the premium pack while its
      // offer may show: a tap opens the pack's popup with the fight stopped. Any other locked speed only
      // explains itself.
      if (row.UnlockKey() == EMiscType::UnlockFightSpeed30 && row.RequiresSubscription() && IsPremiumSpeedOffered()) {
        button->SetReadyForPurchase();
        button->OfferAction = [] {
          if (const auto pack = LocatedService<IPremiumPackController>()) pack->Show(true);
        };
      } else {
        button->SetLocked();
        // An earlier setup may have left the offer on this button, for example before its
        // conditions stopped holding, so it is cleared.
        button->OfferAction = nullptr;
      }
    }
  }
  // A row list longer than the row of buttons is a broken template: said once, the rest still works.
  if (missingButton)
    engine::Log::Error(fmt::format("[FightUIView] {} speed buttons for {} speeds; the speeds without one are left out.",
                                   SpeedButtons.size(), speeds.size()));
  // Buttons beyond the number of speeds have nothing to select and are hidden.
  for (std::size_t i = speeds.size(); i < SpeedButtons.size(); ++i)
    if (SpeedButtons[i]) SpeedButtons[i]->gameObject().SetActive(false);

  // The saved speed is used only if its row exists and is unlocked, otherwise normal speed. With 3
  // saved and its row locked, 1 is chosen, and the line that stores the speed then replaces the
  // saved 3.
  const std::size_t chosen = savedRow && unlocked[*savedRow] ? *savedRow : defaultRow.value_or(0);
  if (chosen < SpeedButtons.size() && SpeedButtons[chosen]) SpeedButtons[chosen]->SetActive();
  const float speed = speeds[chosen].Speed();
  if (_userSettingsStorage) _userSettingsStorage->SetFightSpeed(speed);
  // Before the fighters are ready only the setting is stored, and the game keeps its present time
  // scale.
  if (const FightManager* manager = FightManager::inst.get(); manager && manager->hasInitFighters) {
    engine::Time::SetTimeScale(speed);
    QA_TRACE(QaTraceFight::Speed(speed, "restore"));
  }
}

void FightUIView::ShowCritText(engine::Transform* worldTarget) { ShowFightEventText(worldTarget, CritTrigger); }

void FightUIView::ShowDodgeText(engine::Transform* worldTarget) { ShowFightEventText(worldTarget, DodgeTrigger); }

// Floats a short text over a fighter for _fightEventTextLifetime; the trigger selects which
// animation plays. The pool is made on first use, so a fight without such texts creates none.
void FightUIView::ShowFightEventText(engine::Transform* worldTarget, const char* trigger) {
  if (!_fightEventTextPrefab || !worldTarget || !FightManager::inst) return;
  if (!_fightEventTextPool) _fightEventTextPool = std::make_unique<Misc::SimplePool<engine::Animator>>(&transform());
  engine::Animator* text = _fightEventTextPool->Get(*_fightEventTextPrefab);
  text->transform().SetParent(&transform(), false);
  // A new copy keeps the template's hidden state.
  text->gameObject().SetActive(true);
  text->SetTrigger(trigger);
  FightEventText live{engine::Ref<engine::Animator>(text), engine::Ref<engine::Transform>(worldTarget),
                      _fightEventTextLifetime};
  // Placed at once, so the text does not depend on the next LateUpdate for its first position.
  MoveFightEventText(live);
  _fightEventTexts.push_back(std::move(live));
}

// For a single text: fetches the camera's view itself. LateUpdate uses the other overload with a
// view it has already taken.
void FightUIView::MoveFightEventText(const FightEventText& text) {
  const FightManager* manager = FightManager::inst.get();
  const engine::Camera* camera = manager ? manager->fightCamera.get() : nullptr;
  if (camera) MoveFightEventText(text, camera->View());
}

void FightUIView::MoveFightEventText(const FightEventText& text, const engine::CameraView& camera) {
  if (!text.Text || !text.WorldTarget) return;
  const engine::Vector3 screen = camera.WorldToScreenPoint(text.WorldTarget->position());
  // The offset is added in screen units and the depth is dropped: a target seen at (400, 300) with
  // an offset of (0, 50) puts the text at (400, 350, 0).
  text.Text->transform().SetPosition(
      {screen.x + _fightEventTextScreenOffset.x, screen.y + _fightEventTextScreenOffset.y, 0});
}

void FightUIView::LateUpdate() {
  SpawnPendingAbilityBanners();
  const float step = engine::Time::deltaTime();
  // The camera's pose is read once for all the texts of the frame.
  const FightManager* manager = FightManager::inst.get();
  const engine::Camera* camera = manager ? manager->fightCamera.get() : nullptr;
  std::optional<engine::CameraView> view;
  if (camera && !_fightEventTexts.empty()) view = camera->View();
  // Goes backwards because expired texts are erased on the way: removing index 1 of three moves
  // the last one to index 1, and that one has already been handled.
  for (std::size_t i = _fightEventTexts.size(); i-- > 0;) {
    FightEventText& text = _fightEventTexts[i];
    text.TimeLeft -= step;
    // A text ends with its time or with its target, whichever goes first, and then returns to the
    // pool.
    if (text.TimeLeft > 0 && text.WorldTarget) {
      if (view) MoveFightEventText(text, *view);
      continue;
    }
    if (text.Text && _fightEventTextPool) _fightEventTextPool->Return(text.Text.get());
    _fightEventTexts.erase(_fightEventTexts.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// Only queues the cast, on the caster's side: index 0 for allies, 1 for enemies. LateUpdate shows
// it later. When too many wait, the oldest are dropped, so the banners keep up with the fight.
void FightUIView::ShowAbilityBanner(Fighter* caster, std::shared_ptr<const DromakAbilitySO> ability) {
  if (!caster || !ability || !_abilityBannerPrefab || !HasHud()) return;
  BannerSide& side = _bannerSides[caster->isEnemy ? 1 : 0];
  side.waiting.push_back({engine::Ref<Fighter>(caster), std::move(ability)});
  while (side.waiting.size() > static_cast<std::size_t>(MaxQueuedAbilityBannersPerSide)) side.waiting.pop_front();
}

// Shows at most one banner per side and interval. Three casts by one side in the same frame
// therefore appear one after another, while the other side has its own queue and clock.
void FightUIView::SpawnPendingAbilityBanners() {
  if (!_abilityBannerPrefab || !HasHud()) return;
  const double now = engine::Time::timeAsDouble();
  for (BannerSide& side : _bannerSides) {
    if (side.waiting.empty() || now < side.nextSpawn) continue;
    PendingBanner cast = std::move(side.waiting.front());
    side.waiting.pop_front();
    // The caster may have been destroyed while waiting. SpawnAbilityBanner then shows nothing, but
    // the cast is used up and the interval starts all the same. The local cast keeps the ability
    // alive during the call.
    SpawnAbilityBanner(cast.caster.get(), cast.ability.get());
    side.nextSpawn = now + AbilityBannerSpawnIntervalSeconds;
  }
}

void FightUIView::SpawnAbilityBanner(Fighter* caster, const DromakAbilitySO* ability) {
  if (!caster || !ability) return;
  FightHudSideView* panel = caster->isEnemy ? _enemyHud.get() : _allyHud.get();
  engine::Transform* bannersRoot = panel ? panel->AbilityBannersRoot() : nullptr;
  if (!bannersRoot) return;
  BannerSide& side = _bannerSides[caster->isEnemy ? 1 : 0];
  // Room is made before the new banner is added, so the list does not exceed the limit. A banner
  // already destroyed still holds its place until it reaches the front, and is then just dropped.
  while (side.spawned.size() >= static_cast<std::size_t>(MaxAbilityBannersPerSide)) {
    engine::Ref<FightAbilityBannerItemView> oldest = side.spawned.front();
    side.spawned.pop_front();
    if (oldest) oldest->Hide();
  }
  FightAbilityBannerItemView& banner = engine::Instantiate(*_abilityBannerPrefab, bannersRoot);
  banner.gameObject().SetActive(true);
  side.spawned.emplace_back(&banner);
  banner.Show(caster, ability, _heroStorage, _dromakVisualProvider);
}

// Destroys the banners at once in place of calling Hide, and drops waiting casts so that they do
// not turn up when the view is next enabled.
void FightUIView::ClearAbilityBanners() {
  for (BannerSide& side : _bannerSides) {
    side.waiting.clear();
    for (const engine::Ref<FightAbilityBannerItemView>& banner : side.spawned)
      if (banner) engine::Object::Destroy(&banner->gameObject());
    side.spawned.clear();
  }
}

void FightUIView::ClearFightEventTexts() {
  for (const FightEventText& text : _fightEventTexts)
    if (text.Text && _fightEventTextPool) _fightEventTextPool->Return(text.Text.get());
  _fightEventTexts.clear();
}

bool FightUIView::TutorialIsRunning() const { return _tutorialController && _tutorialController->TutorialIsActive(); }

// An empty condition means unlocked here, the reverse of IsUnlocked, where a speed without a
// condition stays locked. A condition that is named but cannot be checked keeps the button locked.
bool FightUIView::IsSuperpunchUnlocked() const {
  if (!_superpunchController) return false;
  const std::string condition = _superpunchController->CurrentData().ConditionId;
  if (condition.empty()) return true;
  return _universalConditionsController && _universalConditionsController->IsConditionSatisfied(condition);
}

void FightUIView::HideSuperpunchButton() {
  if (superpunchButton) superpunchButton->Hide();
}

void FightUIView::ShowSpeedButtons(bool shown) {
  for (const engine::Ref<FIghtSpeedButtonView>& button : SpeedButtons)
    if (button) button->gameObject().SetActive(shown);
}

engine::Task<> FightUIView::SetupSuperpunchButton() { return SetupSuperpunchButtonBody(engine::Ref<FightUIView>(this)); }

// Prepares the button once the fight has started: hands the dial's view to the controller, loads
// the icon of the resource it costs, then shows or hides the button.
engine::Task<> FightUIView::SetupSuperpunchButtonBody(engine::Ref<FightUIView> self) {
  if (!self->_superpunchController) {
    self->HideSuperpunchButton();
    co_return;
  }
  self->_superpunchController->SetView(self->superpunchView.get());
  if (self->_itemVisualProvider) {
    engine::Task<std::shared_ptr<const ItemCommonVisualData>> icon =
        self->_itemVisualProvider->CreateCurrencyVisual(self->_superpunchController->CurrentData().ResourceType, "0");
    const std::shared_ptr<const ItemCommonVisualData> visual = co_await icon;
    if (!self) co_return;
    if (visual && visual->Icons)
      if (const auto it = visual->Icons->find(EItemSize::TextSymbolSize); it != visual->Icons->end())
        self->_resourceIconSprite = it->second;
  }
  // Looked up after the icon's wait, because the fight may have finished in the meantime and the
  // button must not appear then.
  const FightManager* manager = FightManager::inst.get();
  if (!manager || manager->hasFinished || self->TutorialIsRunning()) {
    self->HideSuperpunchButton();
    co_return;
  }
  // Must come before the update, which sets the price and state or hides the button but does not
  // show it.
  if (self->superpunchButton) self->superpunchButton->Show();
  if (self->IsSuperpunchUnlocked())
    self->UpdateSuperpunchButton();
  else
    self->HideSuperpunchButton();
}

// Hides the button when the superpunch cannot be used any more: with a limit of 2 it goes after
// the second one, as 2 >= 2. Otherwise it shows the player's amount against the cost.
void FightUIView::UpdateSuperpunchButton() {
  if (!superpunchButton) return;
  if (!_superpunchController || TutorialIsRunning() || !IsSuperpunchUnlocked() ||
      _superpunchController->SuperpunchCount() >= _superpunchController->MaxSuperpunchPerFight()) {
    HideSuperpunchButton();
    return;
  }
  const SuperkickData row = _superpunchController->CurrentData();
  superpunchButton->SetResourceState(Economy::Get(row.ResourceType).amount, row.ResourceCost, _resourceIconSprite);
  // Applied after the resource state, so a superpunch in progress blocks the button even when the
  // player can pay.
  if (_superpunchController->IsSuperpunchInProgress()) superpunchButton->SetInteractable(false);
}

// One button does both steps: the first tap starts the dial and the next one stops it. Taps while
// the punch is being carried out are ignored. The controller is tested here, and the two methods
// below rely on that.
void FightUIView::OnSuperpunchButtonClicked() {
  if (!_superpunchController || _superpunchController->IsSuperpunchInProgress()) return;
  if (_superpunchController->IsMinigameActive())
    StopSuperpunch();
  else
    ActivateSuperpunch();
}

// A refusal by the controller leaves the screen unchanged. Once accepted, the speed buttons are
// hidden while the dial runs, and StopSuperpunch or ForceHideSuperpunch brings them back.
void FightUIView::ActivateSuperpunch() {
  if (!_superpunchController->TryActivateSuperpunch()) return;
  if (superpunchView) superpunchView->Show(_superpunchController->SuperpunchCount());
  if (superpunchButton) superpunchButton->SetMinigameState();
  ShowSpeedButtons(false);
}

void FightUIView::StopSuperpunch() {
  if (!superpunchView || !superpunchView->IsActive()) return;
  // The bonus depends on where the dial stops, so it is taken before the view is hidden and then
  // passed to the punch.
  const float multiplier = superpunchView->StopAndCalculateBonus();
  superpunchView->Hide(true);
  _superpunchController->ExecuteSuperpunch(multiplier);
  // Runs after ExecuteSuperpunch, so the button shows the controller's state as the punch has left
  // it.
  UpdateSuperpunchButton();
  ShowSpeedButtons(true);
}

// Breaks off a superpunch from outside, whether or not the dial is open, and hides the button.
void FightUIView::ForceHideSuperpunch() {
  // Remembered before the dial is hidden, so that the speed buttons are shown again only if the
  // dial had taken them away.
  const bool dialWasActive = superpunchView && superpunchView->IsActive();
  if (dialWasActive) superpunchView->Hide(false);
  if (_superpunchController) _superpunchController->CancelSuperpunch();
  if (dialWasActive) ShowSpeedButtons(true);
  HideSuperpunchButton();
}
