#include "fight/FightEntryLeastForms.h"

#include <utility>

#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "fight/FightManager.h"

engine::Task<> FightIntroLeastForm::PrewarmIntroAsync() { return engine::CompletedTask(); }

void FightIntroLeastForm::PlayIntro(const FightData&, std::function<void()> loadFightScene) {
  if (loadFightScene) loadFightScene();
}

FightUILeastForm::FightUILeastForm(std::shared_ptr<IViewProvider> viewProvider) {
  _state->viewProvider = std::move(viewProvider);
}

void FightUILeastForm::Show() {
  const std::int32_t generation = ++_state->shown;
  if (_state->view) {
    Activate(*_state, *_state->view);
    return;
  }
  ShowAsync(_state, generation).Forget();
}

void FightUILeastForm::Hide() {
  ++_state->shown;
  if (_state->view) _state->view->gameObject().SetActive(false);
}

void FightUILeastForm::Activate(State& state, FightUIView& view) {
  if (state.initialised != &view) {
    state.initialised = &view;
    view.Init();
  }
  view.gameObject().SetActive(true);
}

engine::Task<> FightUILeastForm::ShowAsync(std::shared_ptr<State> state, std::int32_t generation) {
  if (!state->viewProvider) {
    engine::Log::Error("[FightUIController] No view provider, so there is no fight screen.");
    co_return;
  }
  engine::Task<FightUIView*> load = state->viewProvider->GetAsync<FightUIView>();
  FightUIView* view = co_await load;
  if (!view) {
    engine::Log::Error("[FightUIController] The fight screen could not be loaded.");
    co_return;
  }
  state->view = engine::Ref<FightUIView>(view);
  if (state->shown != generation) co_return;
  Activate(*state, *view);
  // The fight manager drew nothing while the screen was on its way.
  const FightManager* manager = FightManager::inst.get();
  if (manager && !manager->hasInitFighters && !manager->hasFinished) view->Draw(manager->fightData.mobData);
}
