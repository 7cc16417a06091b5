/*
 * Loads the view root once for all callers and hands out the live instance afterwards. The
 * coroutines take the Core by shared pointer, so a load in flight can finish after the loader
 * itself is destroyed.
 */
#include "features/liveops/ratrace/ui/RatRaceRootViewLoader.h"

#include <exception>
#include <utility>

#include "engine/Exception.h"
#include "engine/Log.h"
#include "features/liveops/ratrace/ui/RatRaceUiRootView.h"

RatRaceRootViewLoader::RatRaceRootViewLoader(std::string owner, std::shared_ptr<IViewProvider> views) {
  _core->owner = std::move(owner);
  _core->views = std::move(views);
}

engine::Task<RatRaceUiRootView*> RatRaceRootViewLoader::GetAsync() { return Await(_core); }

RatRaceUiRootView* RatRaceRootViewLoader::Loaded() const { return _core->root.get(); }

engine::Task<RatRaceUiRootView*> RatRaceRootViewLoader::Load(std::shared_ptr<Core> core) {
  engine::Task<RatRaceUiRootView*> get = core->views->GetAsync<RatRaceUiRootView>();
  RatRaceUiRootView* root = co_await get;
  core->root = root;
  co_return root;
}

engine::Task<RatRaceUiRootView*> RatRaceRootViewLoader::Await(std::shared_ptr<Core> core) {
  if (core->root) co_return core->root.get();
  // A root loaded before and destroyed since is loaded anew.
  if (core->load && core->load->IsCompleted()) core->load.reset();
  if (!core->load) {
    ++core->generation;
    core->load = Load(core);
  }
  // Remembered across the await: if the first waiter of a failed load forgets it and a new call
  // starts generation 2, a late waiter of generation 1 must not drop that new load.
  const std::uint64_t generation = core->generation;
  engine::Task<RatRaceUiRootView*> load = *core->load;
  RatRaceUiRootView* root = nullptr;
  try {
    root = co_await load;
  } catch (const std::exception& e) {
    // The first waiter to resume resets the load below, so the others find it empty and the
    // failure is logged once.
    if (generation == core->generation && core->load)
      engine::Log::Error("[" + core->owner + "] The rat race view failed to load: " + engine::ExceptionFullText(e));
  }
  if (!root && generation == core->generation) core->load.reset();
  co_return core->root.get();
}
