/*
 * Drives a fight's intro as a chain of coroutines over one shared Intro record. InFightTransition
 * starts RunIntroAsync, which opens the fight scene and passes on to ShowPopupAsync; HidePopup,
 * called by the timer or the close button, then starts EndIntroAsync, and an opened dialogue
 * continues in AfterDialogueAsync. The steps are static and hold the controller weakly, so a
 * pending load need not keep it alive. After a wait they lock it again and look their intro up by
 * id, which stops a step whose controller is gone or whose intro was replaced. Flags in the record
 * make repeated endings harmless.
 */
#include "fight/presentation/intro/FightBeginController.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "board/IBoardHud.h"
#include "characters/DromakManager.h"
#include "characters/IDromakLocalizationProvider.h"
#include "core/ServiceLocator.h"
#include "content/IRemoteAssetsManager.h"
#include "economy/presentation/IRewardPopupDetails.h"
#include "economy/visuals/EnemyProfileVisualData.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "engine/Enum.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "ui/DromakProfileData.h"
#include "features/liveops/pvp/IPvpVisuals.h"
#include "fight/IFightIntroDialogue.h"
#include "fight/presentation/BossPresentationScreen.h"
#include "ui/GameContentWait.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"

namespace {

// Rethrowing is the way to get the type back out of an exception_ptr: a std::exception is logged
// as itself, anything else gets a fixed message. The pointer must not be null.
void LogFailure(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
  } catch (...) {
    engine::Log::Error("[FightBeginController] The intro failed with an unknown error.");
  }
}

}  // namespace

// Inject lists every service as optional, so any of these may be null; the code here that calls
// one directly tests it first and leaves out that step.
FightBeginController::FightBeginController(std::shared_ptr<IViewProvider> viewProvider,
                                           std::shared_ptr<IFightEncounterPopupProvider> popupProvider,
                                           std::shared_ptr<IRewardPopupDetails> resultPopupVisualProvider,
                                           std::shared_ptr<IDromakVisualProvider> dromakVisualProvider,
                                           std::shared_ptr<IFightIntroDialogue> dialogue,
                                           std::shared_ptr<IDromakLocalizationProvider> dromakLocalizationProvider,
                                           std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                                           std::shared_ptr<IHudState> hudState, std::shared_ptr<IBoardHud> boardHud)
    : _viewProvider(std::move(viewProvider)),
      _popupProvider(std::move(popupProvider)),
      _resultPopupVisualProvider(std::move(resultPopupVisualProvider)),
      _dromakVisualProvider(std::move(dromakVisualProvider)),
      _dialogsController(std::move(dialogue)),
      _dromakLocalizationProvider(std::move(dromakLocalizationProvider)),
      _remoteAssetsManager(std::move(remoteAssetsManager)),
      _hudState(std::move(hudState)),
      _boardHud(std::move(boardHud)) {}

// Dispose may already have been called by then; its flag makes the second call do nothing.
FightBeginController::~FightBeginController() { Dispose(); }

void FightBeginController::Initialize() {
  // A container built outside the game loop (a tool, a test of the bindings) has no frames to wait on.
  if (!engine::Player::Current()) return;
  // weak_from_this needs the controller to be owned by a shared_ptr already, so the start-up can't
  // move into the constructor.
  StartUpAsync(weak_from_this(), _lifetime.Token()).Forget();
}

void FightBeginController::Dispose() {
  if (_disposed) return;
  _disposed = true;
  _lifetime.Cancel();
  _wiredPopup = nullptr;
}

engine::Task<> FightBeginController::StartUpAsync(Weak weak, engine::CancellationToken token) {
  engine::Task<bool> wait = WaitForGameAndContentAsync(weak, &FightBeginController::_hudState,
                                                       &FightBeginController::_remoteAssetsManager, FightLabel, token);
  // A false result ends the start-up with no view loaded. A later intro or prewarm still loads
  // them, since both call EnsureViewsLoadedAsync themselves.
  if (!co_await wait) co_return;
  engine::Task<> ensure = EnsureViewsLoadedAsync(weak);
  co_await ensure;
  engine::Task<IFightEncounterPopup*> load = PopupAsync(weak);
  IFightEncounterPopup* popup = co_await load;
  const auto self = weak.lock();
  if (self && popup) self->WireCloseButton(*popup);
}

void FightBeginController::WireCloseButton(IFightEncounterPopup& popup) {
  // Comparing the instance lets start-up and prewarm both call this: the same popup is subscribed
  // once, and a different one gets its own subscription.
  if (_disposed || _wiredPopup == &popup) return;
  Weak weak = weak_from_this();
  // The handler captures a weak pointer, so the popup's event doesn't keep the controller alive.
  popup.CloseClicked().Subscribe([weak] {
    const auto self = weak.lock();
    if (self && !self->_disposed) self->HidePopup();
  });
  _wiredPopup = &popup;
}

engine::Task<IFightEncounterPopup*> FightBeginController::PopupAsync(Weak weak) {
  auto self = weak.lock();
  if (!self || !self->_popupProvider) co_return nullptr;
  // This copy keeps the provider alive through the load, even if the controller and its own
  // reference go away meanwhile.
  const std::shared_ptr<IFightEncounterPopupProvider> provider = self->_popupProvider;
  // The load may outlast the controller: it holds none of it while it runs.
  self.reset();
  engine::Task<IFightEncounterPopup*> load = provider->GetEncounterAsync();
  IFightEncounterPopup* popup = co_await load;
  // The popup comes back as a raw pointer, and null covers three cases: no provider, a controller
  // that is gone, or a load that gave nothing. Callers must test it.
  if (weak.expired()) co_return nullptr;
  co_return popup;
}

engine::Task<> FightBeginController::EnsureViewsLoadedAsync(Weak weak) {
  engine::Task<IFightEncounterPopup*> popupLoad = PopupAsync(weak);
  IFightEncounterPopup* popup = co_await popupLoad;
  // Without the popup there is no intro to present a boss in.
  if (!popup) co_return;
  auto self = weak.lock();
  if (!self || !self->_viewProvider || self->_bossPresentationScreen) co_return;
  const std::shared_ptr<IViewProvider> provider = self->_viewProvider;
  self.reset();
  engine::Task<BossPresentationScreen*> bossLoad = provider->GetAsync<BossPresentationScreen>();
  BossPresentationScreen* boss = co_await bossLoad;
  self = weak.lock();
  // Two overlapping calls can both get past the first check and load; the second test keeps the
  // screen stored first.
  if (self && !self->_bossPresentationScreen) self->_bossPresentationScreen = boss;
}

// A member coroutine, unlike the other steps: it takes the weak pointer before its first wait and
// doesn't use this afterwards.
engine::Task<> FightBeginController::PrewarmIntroAsync() {
  Weak weak = weak_from_this();
  engine::Task<> ensure = EnsureViewsLoadedAsync(weak);
  co_await ensure;
  engine::Task<IFightEncounterPopup*> load = PopupAsync(weak);
  IFightEncounterPopup* popup = co_await load;
  const auto self = weak.lock();
  if (!self || !popup) co_return;
  self->WireCloseButton(*popup);
  engine::Task<> prewarm = popup->PrewarmAsync();
  co_await prewarm;
}

void FightBeginController::ReleaseIntroViews() {
  if (!_bossPresentationScreen) return;
  // Clearing the reference first means nothing here still points at the screen when the provider
  // releases it. It also makes EnsureViewsLoadedAsync load the screen again for the next intro.
  _bossPresentationScreen = nullptr;
  if (_viewProvider) _viewProvider->Release<BossPresentationScreen>();
}

// Every intro lives in the same _intro, so a pointer kept across a wait would silently address its
// successor. If intro 1 is waiting on a load when intro 2 starts, Current(1) gives null and the
// old step stops.
FightBeginController::Intro* FightBeginController::Current(std::int32_t id) {
  return _intro.id == id ? &_intro : nullptr;
}

void FightBeginController::LoadFightScene(Intro& intro) {
  if (intro.sceneLoaded) return;
  // Set before the callback runs, so a call back into this method from there can't load the scene
  // twice.
  intro.sceneLoaded = true;
  if (intro.loadFightScene) intro.loadFightScene();
}

void FightBeginController::ShowUI(Intro& intro) {
  if (intro.uiShown) return;
  intro.uiShown = true;
  if (_boardHud) _boardHud->FadeInRootCanvas();
}

void FightBeginController::EndTransition(Intro& intro) {
  if (intro.transitionEnded) return;
  intro.transitionEnded = true;
  _transitionEnded.Raise();
}

void FightBeginController::Finish(std::int32_t id) {
  Intro* intro = Current(id);
  if (!intro) return;
  // Set before the event is raised, so a handler that asks IsIntroPlaying here gets false.
  intro->finished = true;
  ShowUI(*intro);
  EndTransition(*intro);
}

void FightBeginController::InFightTransition(const FightData& fightData, std::function<void()> loadFightScene) {
  // The id is read before the record is reset, as the reset puts it back to 0: after intro 3 the
  // new one is 4. Ids start at 1, and 0 means that no intro has begun.
  const std::int32_t id = _intro.id + 1;
  _intro = Intro{};
  _intro.id = id;
  _intro.fight = fightData;
  _intro.loadFightScene = std::move(loadFightScene);
  // Replacing the record cuts off an intro still running: its later steps find no record under
  // their id and won't raise the event for it.
  RunIntroAsync(weak_from_this(), id).Forget();
}

engine::Task<> FightBeginController::RunIntroAsync(Weak weak, std::int32_t id) {
  auto self = weak.lock();
  if (!self) co_return;
  Intro* intro = self->Current(id);
  if (!intro) co_return;
  // The defence set-up has no encounter to show.
  if (intro->fight.mobData.type == EFightType::PvpDefence) {
    self->LoadFightScene(*intro);
    self->Finish(id);
    co_return;
  }
  self.reset();
  engine::Task<> ensure = EnsureViewsLoadedAsync(weak);
  co_await ensure;
  engine::Task<IFightEncounterPopup*> load = PopupAsync(weak);
  IFightEncounterPopup* popup = co_await load;
  self = weak.lock();
  if (!self) co_return;
  // Looked up afresh, because another intro may have started during the loads.
  intro = self->Current(id);
  if (!intro) co_return;
  if (!popup) {
    self->LoadFightScene(*intro);
    self->Finish(id);
    co_return;
  }
  popup->HideButtons();

  const MobData& mob = intro->fight.mobData;
  const std::int32_t playerPowerSum = DromakManager::GetMaxPlayerPower();
  std::string name = mob.enemyName;
  // The localized name wins when there is a key and a provider; otherwise enemyName stands as
  // given.
  if (!mob.enemyNameKey.empty() && self->_dromakLocalizationProvider)
    name = self->_dromakLocalizationProvider->GetName(mob.enemyNameKey);
  if (mob.mobsters.empty()) {
    engine::Log::Error("No mobsters in mob data, fight type: " + engine::Enum::ToString(mob.type));
    // The fight manager ends a fight with an empty side at once, so the fight still opens and hands over.
    self->LoadFightScene(*intro);
    self->Finish(id);
    co_return;
  }
  const DromakCard* leader = LeaderOf(mob);
  // The arguments are copied into the coroutine, so the visual can go on loading after _intro is
  // replaced, though mob and leader point into it.
  engine::Task<std::shared_ptr<const FightEncounterData>> visual =
      BuildBeginVisualAsync(self->_dromakVisualProvider, mob, *leader, std::move(name), playerPowerSum);
  // The scene opens before the popup is shown, so the fight loads behind the enemy's card. The
  // callback is foreign code, so mob, leader and intro aren't used after it.
  self->LoadFightScene(*intro);
  self.reset();
  engine::Task<> shown = ShowPopupAsync(weak, id, std::move(visual));
  co_await shown;
}

engine::Task<> FightBeginController::ShowPopupAsync(Weak weak, std::int32_t id,
                                                    engine::Task<std::shared_ptr<const FightEncounterData>> visualTask) {
  std::exception_ptr failure;
  try {
    // Awaited inside the try, so a failed portrait or PvP build is handled like a failure of the
    // popup itself.
    std::shared_ptr<const FightEncounterData> visual = co_await visualTask;
    engine::Task<IFightEncounterPopup*> load = PopupAsync(weak);
    IFightEncounterPopup* popup = co_await load;
    auto self = weak.lock();
    if (!self || !self->Current(id) || !popup) co_return;
    ResultViewData viewData;
    if (self->_resultPopupVisualProvider)
      viewData = self->_resultPopupVisualProvider->CreateRewardViewData(EColorPreset::Aggresive, BeginTitleKey, "");
    self.reset();
    engine::Task<> show = popup->ShowEncounter(std::move(visual), std::move(viewData));
    co_await show;
    // The hold is counted from the end of ShowEncounter, not from its start.
    engine::Wait hold = engine::Delay(engine::TimeSpan::FromSeconds(EnemyCardHoldSeconds), engine::TimeKind::Scaled);
    co_await hold;
  } catch (...) {
    failure = std::current_exception();
  }
  const auto self = weak.lock();
  // Checked before the failure is looked at, so an error from a replaced intro is dropped without
  // a log.
  if (!self || !self->Current(id)) co_return;
  if (failure) {
    LogFailure(failure);
    self->Finish(id);
    co_return;
  }
  // If the player closed the popup during the hold, popupHidden is already set and this does
  // nothing.
  self->HidePopup();
}

// The result points into mobData.mobsters and is valid only as long as that list is. With Boss
// cards second and third in the list, the second is chosen.
const DromakCard* FightBeginController::LeaderOf(const MobData& mobData) {
  for (const DromakCard& card : mobData.mobsters)
    if (card.Rarity() == ERarity::Boss) return &card;
  return mobData.mobsters.empty() ? nullptr : &mobData.mobsters.front();
}

engine::Task<std::shared_ptr<const FightEncounterData>> FightBeginController::BuildBeginVisualAsync(
    std::shared_ptr<IDromakVisualProvider> visuals, MobData mobData, DromakCard enemy, std::string name,
    std::int32_t playerPowerSum) {
  std::shared_ptr<engine::Sprite> portrait;
  if (visuals) {
    engine::Task<std::shared_ptr<engine::Sprite>> load =
        visuals->GetEnemyPortrait(std::make_shared<const MobData>(mobData));
    portrait = co_await load;
  }
  auto leader = std::make_shared<DromakProfileData>();
  leader->name = std::move(name);
  // Only the id comes from the leader's card; power, level and eDPS are those of the whole gang.
  leader->enemyId = enemy.ID;
  leader->power = mobData.power();
  leader->level = mobData.avgLevel();
  leader->eDPS = mobData.eDPS();
  leader->profileIcon = portrait;
  if (mobData.type == EFightType::Pvp) {
    // A PvP fight shows the player's own profile card beside the enemy's; without PvP the plain encounter.
    if (const std::shared_ptr<IPvpFightVisualProvider> pvp = LocatedService<IPvpFightVisualProvider>()) {
      engine::Task<std::shared_ptr<const FightEncounterData>> building =
          pvp->BuildBeginAsync(leader, portrait, playerPowerSum, mobData.power());
      std::shared_ptr<const FightEncounterData> pvpEncounter = co_await building;
      co_return pvpEncounter;
    }
    engine::Log::Error(fmt::format("{0}: бой типа {1}, но PvP выключен — используем обычную визуализацию интро.",
                                   "FightBeginController", engine::Enum::ToString(mobData.type)));
  }
  auto encounter = std::make_shared<FightEncounterData>();
  encounter->EnemyLeader = std::move(leader);
  encounter->PlayerPowerSum = playerPowerSum;
  encounter->EnemyPowerSum = mobData.power();
  co_return encounter;
}

void FightBeginController::HidePopup() {
  Intro* intro = &_intro;
  if (intro->id == 0 || intro->popupHidden) return;
  // Set before the coroutine starts, so the close button and the end of the hold together start
  // only one EndIntroAsync.
  intro->popupHidden = true;
  EndIntroAsync(weak_from_this(), intro->id).Forget();
}

engine::Task<> FightBeginController::EndIntroAsync(Weak weak, std::int32_t id) {
  std::exception_ptr failure;
  try {
    engine::Task<IFightEncounterPopup*> load = PopupAsync(weak);
    // Without a popup there is nothing to hide, and the intro goes straight on to the dialogue.
    if (IFightEncounterPopup* popup = co_await load) {
      popup->HideButtons();
      engine::Task<> hide = popup->Hide();
      co_await hide;
    }
    auto self = weak.lock();
    if (!self) co_return;
    Intro* intro = self->Current(id);
    if (!intro) co_return;
    const std::string& dialogueId = intro->fight.dialogueStart;
    if (!dialogueId.empty() && self->_dialogsController) {
      // The callback keeps only the weak pointer and the id, so a dialogue that ends after the
      // controller is gone, or in a later intro, changes nothing.
      const bool opened = self->_dialogsController->Play(dialogueId, [weak, id](EDialogueSide lastSide) {
        AfterDialogueAsync(weak, id, lastSide).Forget();
      });
      if (opened) {
        // The fight is handed over as the dialogue opens; the boss and the HUD wait for its end.
        if (Intro* open = self->Current(id)) self->EndTransition(*open);
        // Skips the Finish below: AfterDialogueAsync calls it when the dialogue ends. The event
        // was already raised, so that Finish only fades the HUD in and marks the intro finished;
        // until then IsIntroPlaying stays true.
        co_return;
      }
    }
    self.reset();
    // Reached when there is no dialogue or Play returned false. No one spoke last, so the side is
    // fixed to Left.
    engine::Task<> boss = PresentBossIfNeeded(weak, id, EDialogueSide::Left);
    co_await boss;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) LogFailure(failure);
  // Runs after a failure too, so an error in hiding, dialogue or boss still hands the fight over.
  if (const auto self = weak.lock()) self->Finish(id);
}

engine::Task<> FightBeginController::AfterDialogueAsync(Weak weak, std::int32_t id, EDialogueSide side) {
  std::exception_ptr failure;
  try {
    engine::Task<> boss = PresentBossIfNeeded(weak, id, side);
    co_await boss;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) LogFailure(failure);
  // The other half of EndIntroAsync's ending, for intros whose dialogue opened: a failed boss
  // presentation still brings the HUD back.
  if (const auto self = weak.lock()) self->Finish(id);
}

engine::Task<> FightBeginController::PresentBossIfNeeded(Weak weak, std::int32_t id, EDialogueSide side) {
  auto self = weak.lock();
  if (!self) co_return;
  Intro* intro = self->Current(id);
  if (!intro || intro->fight.mobData.type != EFightType::Bossfight || !self->_bossPresentationScreen) co_return;
  engine::Ref<BossPresentationScreen> screen = self->_bossPresentationScreen;
  std::shared_ptr<engine::Sprite> sprite;
  if (const auto visuals = self->_dromakVisualProvider) {
    // Copied, since the intro's record may be replaced while the profile loads.
    std::vector<DromakCard> mobsters = intro->fight.mobData.mobsters;
    self.reset();
    engine::Task<EnemyProfileVisual> load = visuals->GetEnemyProfileVisual(std::move(mobsters));
    EnemyProfileVisual profile = co_await load;
    sprite = profile.Sprite;
  }
  self.reset();
  // Tested again because the load may have taken a while. The sprite may still be null here, when
  // there is no visual provider.
  if (!screen) co_return;
  engine::Task<> presented = screen->ActivatePresentation(std::move(sprite), side);
  co_await presented;
}
