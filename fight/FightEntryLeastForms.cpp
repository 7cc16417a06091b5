#include "fight/FightEntryLeastForms.h"

#include <utility>

#include "characters/IDromaksStorage.h"
#include "content/IRemoteAssetsManager.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "fight/FightManager.h"
#include "fight/IAllySelectionController.h"

engine::Task<> FightIntroLeastForm::PrewarmIntroAsync() { return engine::CompletedTask(); }

void FightIntroLeastForm::PlayIntro(const FightData&, std::function<void()> loadFightScene) {
  if (loadFightScene) loadFightScene();
}

FightUILeastForm::FightUILeastForm(std::shared_ptr<IDromaksStorage> dromaksStorage,
                                   std::shared_ptr<IAllySelectionController> selectionController,
                                   std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager)
    : _dromaksStorage(std::move(dromaksStorage)),
      _selectionController(std::move(selectionController)),
      _remoteAssetsManager(std::move(remoteAssetsManager)) {}

void FightUILeastForm::Show() {
  const std::int32_t generation = ++*_shown;
  StartWhenReadyAsync(_dromaksStorage, _selectionController, _remoteAssetsManager, _shown, generation).Forget();
}

void FightUILeastForm::Hide() { ++*_shown; }

void FightUILeastForm::FillEmptySelection(IAllySelectionController& selection, const IDromaksStorage& roster) {
  if (!selection.SelectedIds().empty()) return;
  for (const DromakCard& card : roster.DromakCards()) {
    if (static_cast<std::int32_t>(selection.SelectedIds().size()) >= selection.TeamSize()) break;
    if (!card.isEnemy) selection.TrySelect(card.ID);
  }
}

engine::Task<> FightUILeastForm::StartWhenReadyAsync(std::shared_ptr<IDromaksStorage> roster,
                                                     std::shared_ptr<IAllySelectionController> selection,
                                                     std::shared_ptr<IRemoteAssetsManager> assets,
                                                     std::shared_ptr<std::int32_t> shown, std::int32_t generation) {
  // The HUD is shown first; the fight manager takes the fight in the same call, right after.
  co_await engine::NextFrame();
  const auto stillShown = [shown, generation] { return *shown == generation; };
  if (assets) {
    engine::Wait loaded = engine::WaitUntil(
        [assets, stillShown] { return !stillShown() || assets->IsGroupLoaded({FightersLabel}); });
    co_await loaded;
  }
  if (!stillShown()) co_return;
  FightManager* manager = FightManager::inst.get();
  if (!manager || manager->hasInitFighters || manager->hasFinished) co_return;
  if (selection && roster) FillEmptySelection(*selection, *roster);
  engine::Log::Info("[FightUIController] Starting the fight");
  engine::Task<> start = manager->StartFight();
  start.Forget();
}
