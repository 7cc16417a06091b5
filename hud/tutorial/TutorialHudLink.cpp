/*
 * Answers the tutorial's questions about the HUD, windows, hero and quests, and passes its
 * commands on to them. Nothing is cached: each call looks up the live singletons, the view
 * provider or the service locator again, so a HUD that appears or goes between two calls is
 * noticed. Commands do nothing while their target is missing, and most queries then answer null,
 * nullopt or false; HasEnergyToRoll is the exception.
 */
#include "hud/tutorial/TutorialHudLink.h"

#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapTile_Business.h"
#include "board/dialogue/DialogueWindow.h"
#include "board/dialogue/DialogueWindowData.h"
#include "board/events/GameEventScreen.h"
#include "board/granny/GrannyWindow.h"
#include "core/ServiceLocator.h"
#include "economy/currency/IEnergyController.h"
#include "goals/quests/QuestManager.h"
#include "hud/GameUI.h"
#include "hud/drawers/QuestDrawerView.h"
#include "ui/IViewProvider.h"
#include "ui/OverlayUI.h"
#include "ui/UIScreen.h"

TutorialHudLink::TutorialHudLink(engine::di::Lazy<IViewProvider> viewProvider)
    : _viewProvider(std::move(viewProvider)) {}

bool TutorialHudLink::HudExists() const { return GameUI::inst() != nullptr; }

// An absent value means that there is no HUD, which a caller can so tell from every real state.
std::optional<EGameUIState> TutorialHudLink::State() const {
  const GameUI* hud = GameUI::inst();
  if (!hud) return std::nullopt;
  return hud->state;
}

// The pointer is borrowed: the HUD keeps the window, so ask again rather than store it.
UIScreen* TutorialHudLink::KioskWindow() const {
  const GameUI* hud = GameUI::inst();
  return hud ? hud->kioskWindow.get() : nullptr;
}

UIScreen* TutorialHudLink::WarehouseWindow() const {
  const GameUI* hud = GameUI::inst();
  return hud ? hud->warehouseWindow.get() : nullptr;
}

UIScreen* TutorialHudLink::BusinessWindow() const {
  const GameUI* hud = GameUI::inst();
  return hud ? hud->businessWindow.get() : nullptr;
}

// False without a HUD, so a step waiting for closed windows keeps waiting until one exists.
bool TutorialHudLink::AreAllWindowsClosed() const {
  const GameUI* hud = GameUI::inst();
  return hud && hud->AreAllWindowsClosed();
}

void TutorialHudLink::CloseAllWindows(bool triggerVovuridoTransitionEvent) {
  if (GameUI* hud = GameUI::inst()) hud->CloseAllWindows(triggerVovuridoTransitionEvent);
}

void TutorialHudLink::DrawTile(bool show) {
  if (GameUI* hud = GameUI::inst()) hud->DrawTile(show);
}

void TutorialHudLink::ShowUi() {
  if (GameUI* hud = GameUI::inst()) hud->ShowUi();
}

void TutorialHudLink::DrawQuests() {
  if (GameUI* hud = GameUI::inst()) hud->DrawQuests();
}

// Absent both without a HUD and when the HUD has no drawer for this quest; otherwise the drawer
// itself picks the target for the place.
std::optional<TutorialFocusTarget> TutorialHudLink::QuestDrawerFocusTarget(const std::string& questId,
                                                                           EPlaceHolder place) const {
  const GameUI* hud = GameUI::inst();
  QuestDrawerView* drawer = hud ? hud->FindQuestDrawer(questId) : nullptr;
  if (!drawer) return std::nullopt;
  return drawer->GetTutorialFocusTarget(place);
}

IQuestScreenController* TutorialHudLink::QuestScreen() const {
  const GameUI* hud = GameUI::inst();
  return hud ? hud->Quest() : nullptr;
}

IGangScreenController* TutorialHudLink::GangScreen() const {
  const GameUI* hud = GameUI::inst();
  return hud ? hud->Gang() : nullptr;
}

bool TutorialHudLink::GrannyThrownSinceShow() const {
  const GrannyWindow* granny = LoadedGranny();
  // Both conditions are needed: after a throw the window may be awaiting another one, and that
  // does not count as thrown.
  return granny && granny->HasThrownSinceShow && !granny->IsAwaitingThrow();
}

GrannyWindow* TutorialHudLink::LoadedGranny() const {
  GrannyWindow* granny = nullptr;
  // The provider is taken from the lazy handle at the call, not in the constructor, so this link
  // can be built before it is needed.
  const std::shared_ptr<IViewProvider> views = _viewProvider.Value();
  if (!views || !views->TryGet(granny)) return nullptr;
  return granny;
}

bool TutorialHudLink::GrannyWindowShown() const {
  const GrannyWindow* granny = LoadedGranny();
  return granny && granny->IsShown();
}

bool TutorialHudLink::GrannyAwaitingThrow() const {
  const GrannyWindow* granny = LoadedGranny();
  return granny && granny->IsAwaitingThrow();
}

bool TutorialHudLink::ChanceEventShown() const {
  GameEventScreen* screen = nullptr;
  const std::shared_ptr<IViewProvider> views = _viewProvider.Value();
  // TryGet fills in the pointer, so it has to run before the pointer is tested; a screen that is
  // held but whose root is inactive counts as not shown.
  return views && views->TryGet(screen) && screen && screen->rootIsActive();
}

bool TutorialHudLink::HeroStandsOnNeutralBusiness() const {
  // A hero in any state but None gives false, whatever tile it is on.
  if (!Game::inst || !Game::inst->hero || Game::inst->hero->state != EHeroState::None) return false;
  // The cast gives null both for a missing tile and for a tile of another kind, so one test covers
  // the two.
  const auto* business = dynamic_cast<const MapTile_Business*>(Game::inst->hero->CurrentTile());
  return business && business->State() == ETileState::Neutral;
}

bool TutorialHudLink::IsGameReady() const { return Game::inst && Game::GameIsReady(); }

std::optional<EHeroState> TutorialHudLink::HeroState() const {
  if (!Game::inst || !Game::inst->hero) return std::nullopt;
  return Game::inst->hero->state;
}

bool TutorialHudLink::HasEnergyToRoll() const {
  const auto energy = LocatedService<IEnergyController>();
  // Without an energy service the answer is true, so its absence never blocks a roll.
  return !energy || energy->Energy() > 0;
}

// Returns false without an overlay; onFinished is then dropped uncalled, so the caller has to
// carry on by itself.
bool TutorialHudLink::OpenDialogue(std::shared_ptr<const DialogueInfo> info, std::function<void()> onFinished) {
  // The overlay makes its dialogue window at its first use: a launch that has shown no dialogue yet (a
  // returning player's) has none until the tutorial's first line.
  if (!OverlayUI::Current()) return false;
  DialogueWindowData data;
  data.info = std::move(info);
  data.onFinished = std::move(onFinished);
  DialogueWindow::inst().Open(std::move(data));
  return true;
}

void TutorialHudLink::HideDialogue() {
  OverlayUI* overlay = OverlayUI::Current();
  // Reads the overlay's own pointer instead of DialogueWindow::inst(), so hiding does nothing when
  // no window has been made yet.
  if (overlay && overlay->dialogueWindow) overlay->dialogueWindow->Show(false);
}

// True only when the HUD has a drawer for the quest and the quest is completed. The first quest
// with this id decides; later duplicates are not looked at.
bool TutorialHudLink::QuestRewardListed(const std::string& questId) const {
  GameUI* hud = GameUI::inst();
  QuestManager* manager = QuestManager::inst();
  if (!hud || !manager || !hud->FindQuestDrawer(questId)) return false;
  for (const auto& quest : manager->Quests())
    if (quest && quest->info() && quest->info()->Id() == questId) return quest->state() == EQuestState::Completed;
  return false;
}

bool TutorialHudLink::ActivateStartedQuest(const std::string& questId) {
  QuestManager* manager = QuestManager::inst();
  if (!manager) return false;
  for (const auto& quest : manager->Quests()) {
    if (!quest || !quest->info() || quest->info()->Id() != questId) continue;
    // Only a started quest can be activated; in any other state the call changes nothing and
    // returns false, so repeating it is harmless once the quest has left Started.
    if (quest->state() != EQuestState::Started) return false;
    quest->Activate();
    // Redrawn after the activation, so the HUD draws the quest in its new state.
    DrawQuests();
    return true;
  }
  return false;
}
