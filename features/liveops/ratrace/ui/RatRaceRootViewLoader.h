#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Object.h"
#include "engine/task/Task.h"
#include "ui/IViewProvider.h"

class RatRaceUiRootView;

// One controller's shared load of the rat race view root: every caller awaits the same load, and a load
// that gives no root, or fails (logged with the owner's name), is forgotten so that the next call loads
// again instead of failing with the same error for good.
class RatRaceRootViewLoader {
 public:
  RatRaceRootViewLoader(std::string owner, std::shared_ptr<IViewProvider> views);

  // The root, or null while it is unavailable.
  engine::Task<RatRaceUiRootView*> GetAsync();
  // The root once loaded and alive; never loads.
  RatRaceUiRootView* Loaded() const;

 private:
  struct Core {
    std::string owner;
    std::shared_ptr<IViewProvider> views;
    std::optional<engine::Task<RatRaceUiRootView*>> load;
    std::uint64_t generation = 0;
    engine::Ref<RatRaceUiRootView> root;
  };
  static engine::Task<RatRaceUiRootView*> Load(std::shared_ptr<Core> core);
  static engine::Task<RatRaceUiRootView*> Await(std::shared_ptr<Core> core);

  std::shared_ptr<Core> _core = std::make_shared<Core>();
};
