/*
 * Lets the rest of the game reach the HUD through interfaces, without holding it. A call looks up
 * the live GameUI, UI or DialogueWindow at that moment and passes the request on. Where there is
 * no HUD, commands mostly do nothing and queries give an empty or neutral answer, so callers need
 * not check first. The one thing kept between calls is the list of buttons that
 * SetBoardButtonsLocked has switched off. HudInstaller binds this class and the HUD's other links
 * in the container.
 */
#include "hud/HudLink.h"

#include "hud/DromakWindowHost.h"
#include "hud/HudDromakPassEntry.h"
#include "hud/HudRaidEntry.h"
#include "hud/drawers/FurnitureDrawer.h"
#include "hud/tutorial/TutorialHudLink.h"
#include "hud/tutorial/TutorialTriggerTrackers.h"

#include <utility>

#include "board/Game.h"
#include "board/dialogue/DialogueWindow.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiParticles.h"
#include "hud/GameUI.h"
#include "hud/JailPanelView.h"
#include "hud/UI.h"
#include "startup/foundation/GameConfigSO.h"
#include "ui/IViewProvider.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"

std::optional<EGameUIState> HudLink::State() const {
  const GameUI* hud = GameUI::inst();
  return hud ? std::optional<EGameUIState>(hud->state) : std::nullopt;
}

void HudLink::SetGameUIState(EGameUIState state) {
  if (GameUI* hud = GameUI::inst()) hud->SetGameUIState(state);
}

void HudLink::DrawQuests() {
  if (GameUI* hud = GameUI::inst()) hud->DrawQuests();
}

void HudLink::ShowNewDisctinctReady() {
  if (GameUI* hud = GameUI::inst()) hud->ShowNewDisctinctReady();
}

void HudLink::DrawTile(bool show) {
  if (GameUI* hud = GameUI::inst()) hud->DrawTile(show);
}

// The action matters more than the HUD: without one there is no transition event to hold back, so
// the action is run directly. An empty action is then skipped, as calling an empty std::function
// would throw.
void HudLink::ExecuteWithoutVovuridoTransitionEvent(const std::function<void()>& action) {
  if (GameUI* hud = GameUI::inst())
    hud->ExecuteWithoutVovuridoTransitionEvent(action);
  else if (action)
    action();
}

void HudLink::SetMoveButtonsInteractable(bool interactable) {
  GameUI* hud = GameUI::inst();
  if (!hud) return;
  // Taken away from both; given back only where they show (to testers).
  for (MButton* button : {hud->moveByOneButton.get(), hud->moveByTwoButton.get()})
    if (button && (!interactable || button->gameObject().activeInHierarchy())) button->SetInteractable(interactable);
}

// Locking switches off only the buttons that can be pressed now and records them; unlocking gives
// back just those. If the store button was already off when the lock came, it stays off after the
// unlock. A second lock in a row finds the recorded buttons off and does not add them again.
void HudLink::SetBoardButtonsLocked(bool locked) {
  if (!locked) {
    // Unlocking works from the records and not from the current HUD, so it needs no HUD; a button
    // destroyed in the meantime is skipped.
    for (const auto& button : _lockedMButtons)
      if (button) button->SetInteractable(true);
    for (const auto& button : _lockedObservedButtons)
      if (button) button->SetInteractable(true);
    // Emptied so that a later unlock cannot switch on buttons that something else has turned off
    // since.
    _lockedMButtons.clear();
    _lockedObservedButtons.clear();
    return;
  }
  GameUI* hud = GameUI::inst();
  if (!hud) return;
  for (MButton* button : {hud->moveByOneButton.get(), hud->moveByTwoButton.get()}) {
    // A button that is already off belongs to whoever turned it off, so it is neither touched nor
    // recorded.
    if (!button || !button->interactable) continue;
    button->SetInteractable(false);
    _lockedMButtons.emplace_back(button);
  }
  for (ObservedButton* button :
       {hud->areasButton.get(), hud->storeButton.get(), hud->homeButton.get(), hud->gangButton.get()}) {
    if (!button || !button->interactable()) continue;
    button->SetInteractable(false);
    _lockedObservedButtons.emplace_back(button);
  }
}

bool HudLink::AreAllWindowsClosed() const {
  const GameUI* hud = GameUI::inst();
  // Without a HUD no window can be open, so the answer is true and a caller waiting for closed
  // windows is not held up.
  return !hud || hud->AreAllWindowsClosed();
}

std::optional<engine::Vector2> HudLink::RollButtonScreenPosition() const {
  const GameUI* hud = GameUI::inst();
  // Empty both without a HUD and with a HUD that has no roll button; callers must not take that
  // for a position at zero.
  if (!hud || !hud->rollButton) return std::nullopt;
  return engine::ui::ScreenPositionOf(hud->rollButton->transform());
}

std::optional<engine::Rect> HudLink::BoardViewArea() const {
  const GameUI* hud = GameUI::inst();
  return hud ? std::optional<engine::Rect>(hud->BoardViewArea()) : std::nullopt;
}

void HudLink::InvokeThrowDiceAction() {
  if (GameUI* hud = GameUI::inst()) hud->InvokeThrowDiceAction();
}

std::optional<engine::Vector3> HudLink::GoodsContainerPosition() const {
  const GameUI* hud = GameUI::inst();
  return hud ? std::optional<engine::Vector3>(hud->GetGoodsContainerPosition()) : std::nullopt;
}

void HudLink::DrawTilePanel(MapTile& tile, std::function<void()> openWindow) {
  if (GameUI* hud = GameUI::inst()) hud->DrawTilePanel(tile, std::move(openWindow));
}

void HudLink::ShowTilePanel(bool show) {
  if (GameUI* hud = GameUI::inst()) hud->ShowTilePanel(show);
}

bool HudLink::IsDialogueOpen() const {
  const DialogueWindow* window = DialogueWindow::Current();
  return window && window->IsInDialogue();
}

void HudLink::OpenDialogue(DialogueWindowData data) { DialogueWindow::inst().Open(std::move(data)); }

void HudLink::OpenQuestWindow(const Quest& quest) {
  if (GameUI* hud = GameUI::inst()) hud->OpenQuestWindow(quest);
}

void HudLink::DrawBottomPanel(bool show) {
  if (GameUI* hud = GameUI::inst()) hud->DrawBottomPanel(show);
}

// The HUD owns the window; null means that there is no HUD or that it has no such window. The
// business and warehouse getters work the same way.
UIScreen* HudLink::KioskWindow() const {
  const GameUI* hud = GameUI::inst();
  return hud ? hud->kioskWindow.get() : nullptr;
}

UIScreen* HudLink::BusinessWindow() const {
  const GameUI* hud = GameUI::inst();
  return hud ? hud->businessWindow.get() : nullptr;
}

// Points at an event inside the HUD, so it is valid only as long as that HUD. A subscriber has to
// fetch it again for a new HUD, and StateChanged follows the same rule.
engine::Event<engine::Vector2>* HudLink::TapEvent() const {
  GameUI* hud = GameUI::inst();
  return hud ? &hud->OnTouchEvent : nullptr;
}

UIScreen* HudLink::WarehouseWindow() const {
  const GameUI* hud = GameUI::inst();
  return hud ? hud->warehouseWindow.get() : nullptr;
}

IJailPanel* HudLink::JailPanel() const {
  const GameUI* hud = GameUI::inst();
  return hud ? hud->JailPanelView() : nullptr;
}

void HudLink::OpenGameEventScreen(std::shared_ptr<GameEventWindowData> data) {
  if (GameUI* hud = GameUI::inst()) hud->OpenGameEventScreen(std::move(data));
}

void HudLink::DrawGameEvents() {
  if (GameUI* hud = GameUI::inst()) hud->DrawGameEvents();
}

void HudLink::DrawArea() {
  if (GameUI* hud = GameUI::inst()) hud->DrawArea();
}

void HudLink::DrawGoods() {
  if (GameUI* hud = GameUI::inst()) hud->DrawGoods();
}

void HudLink::ResetThrowDiceAction() {
  if (GameUI* hud = GameUI::inst()) hud->ResetThrowDiceAction();
}

void HudLink::CloseAllWindows(bool triggerVovuridoTransitionEvent) {
  if (GameUI* hud = GameUI::inst()) hud->CloseAllWindows(triggerVovuridoTransitionEvent);
}

void HudLink::DrawFight(bool show) {
  if (GameUI* hud = GameUI::inst()) hud->DrawFight(show);
}

// Sets the canvas group at once, with no fade: alpha 1 makes it visible, and blocking raycasts
// lets it take taps. FadeInRootCanvas leaves the change to EnableRootCanvas instead.
void HudLink::ShowRootCanvasOverFight() {
  GameUI* hud = GameUI::inst();
  engine::ui::CanvasGroup* group = hud ? hud->rootCanvasGroup.get() : nullptr;
  if (!group) return;
  group->blocksRaycasts = true;
  group->alpha = 1;
}

void HudLink::FadeInRootCanvas() {
  if (GameUI* hud = GameUI::inst()) hud->EnableRootCanvas();
}

void HudLink::ShowAreaCompletionScreen() {
  if (GameUI* hud = GameUI::inst()) hud->ShowAreaCompletionScreen();
}

// Searches the scene for the UI object instead of using UI::inst, as the calls below do. False
// tells the caller that no UI was found and nothing was prepared.
bool HudLink::PreInitUI() {
  UI* ui = engine::Object::FindObjectOfType<UI>(true);
  if (!ui) return false;
  ui->PreInit();
  return true;
}

void HudLink::Tick() {
  if (UI::inst) UI::inst->Tick();
}

void HudLink::InitFromServices() {
  if (UI::inst) UI::inst->InitFromServices();
}

void HudLink::NotEnoughCurrencyPopup(const CurrencyContainer& price, const std::string& goal) {
  if (UI::inst) UI::inst->NotEnoughCurrencyPopup(price, goal);
}

bool HudLink::NotEnoughOfferWindow(const CurrencyContainer& price, const std::string& goal,
                                   std::function<void()> onSuccess) {
  // Without a UI the right-hand side is not evaluated: the answer is false and `onSuccess` is
  // never called, so the caller has to handle the refusal itself.
  return UI::inst && UI::inst->NotEnoughOfferWindow(price, goal, std::move(onSuccess));
}

// Both are needed: the game must report itself ready and its instance must exist.
bool HudLink::IsGameReady() const { return Game::GameIsReady() && Game::inst; }

bool HudLink::HudExists() const { return GameUI::inst() != nullptr; }

bool HudLink::IsState(EGameUIState state) const {
  const GameUI* hud = GameUI::inst();
  // A missing HUD is in no state, so the answer is false for every value asked; use State() to
  // tell that case from a different state.
  return hud && hud->state == state;
}

engine::Event<EGameUIState>* HudLink::StateChanged() {
  GameUI* hud = GameUI::inst();
  return hud ? &hud->StateChanged : nullptr;
}

engine::Object* HudLink::HudObject() const { return GameUI::inst(); }

void HudLink::HideUi() {
  if (GameUI* hud = GameUI::inst()) hud->HideUi();
}

void HudLink::ShowUi() {
  if (GameUI* hud = GameUI::inst()) hud->ShowUi();
}

// Lists the tile windows whose root is active, in the fixed order kiosk, warehouse, business. With
// the business and kiosk windows open it gives "kiosk", "business"; without a HUD the list is
// empty.
std::vector<std::string> HudLink::OpenTileWindows() const {
  std::vector<std::string> open;
  const GameUI* hud = GameUI::inst();
  if (!hud) return open;
  const auto add = [&open](const UIScreen* window, const char* name) {
    if (window && window->rootIsActive()) open.emplace_back(name);
  };
  add(hud->kioskWindow.get(), "kiosk");
  add(hud->warehouseWindow.get(), "warehouse");
  add(hud->businessWindow.get(), "business");
  return open;
}

engine::Ref<engine::Transform> HudLink::SlotsPanelLeft() const {
  const GameUI* hud = GameUI::inst();
  return hud ? hud->slotsPanelLeft : engine::Ref<engine::Transform>();
}

engine::Ref<engine::Transform> HudLink::SlotsPanelRight() const {
  const GameUI* hud = GameUI::inst();
  return hud ? hud->slotsPanelRight : engine::Ref<engine::Transform>();
}

// Shows the two move buttons to testers and hides them from everyone else.
// SetMoveButtonsInteractable relies on this, as it gives back only buttons that are active in the
// scene.
void HudLink::ApplyTesterControls() {
  GameUI* hud = GameUI::inst();
  if (!hud) return;
  // Without a configuration in use nobody counts as a tester, so the buttons are hidden.
  const bool tester = GameConfigSO::inUse && GameConfigSO::inUse->IAmTester;
  for (MButton* button : {hud->moveByOneButton.get(), hud->moveByTwoButton.get()})
    if (button) button->gameObject().SetActive(tester);
}

// Registers the furniture drawer's template and binds each HUD link under the interfaces it
// implements, one shared instance apiece. HudLink depends on that: the buttons recorded by a lock
// are known only to the instance that locked them, so a second one could not unlock them.
void HudInstaller::InstallBindings(engine::di::Container& container) {
  FurnitureDrawer::RegisterTemplate();
  container.BindInterfacesTo<HudLink>().AsSingle();
  container.BindInterfacesTo<HudRaidEntry>().AsSingle();
  container.BindInterfacesTo<DromakWindowHost>().AsSingle();
  container.BindInterfacesTo<HudDromakPassEntry>().AsSingle();
  container.BindInterfacesTo<TutorialHudLink>().AsSingle();
  container.BindInterfacesTo<TutorialTriggerTrackers>().AsSingle();
}
