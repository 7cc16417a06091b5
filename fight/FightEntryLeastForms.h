#pragma once

#include <cstdint>
#include <functional>
#include <memory>

// The services of the injection, complete here, since the container names them by type.
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "fight/IFightBeginController.h"
#include "fight/IFightUIController.h"
#include "fight/presentation/FightUIView.h"
#include "ui/IViewProvider.h"

// Least form until FightBeginController exists. There is no intro to show: it is ready at once, and played it
// opens the fight scene straight away.
class FightIntroLeastForm final : public IFightBeginController {
 public:
  engine::Task<> PrewarmIntroAsync() override;
  void PlayIntro(const FightData& fight, std::function<void()> loadFightScene) override;
};

// Least form until FightUIController exists. The fight HUD is always ready: shown, it loads the fight screen
// through the view provider when needed, sets each loaded screen up once and activates it; a screen that
// arrives after the fight manager prepared its fight draws that fight. Hidden, it deactivates the screen, and
// a load still running is not shown.
class FightUILeastForm final : public IFightUIController {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<IViewProvider>>;
  explicit FightUILeastForm(std::shared_ptr<IViewProvider> viewProvider);

  void Show() override;
  void Hide() override;
  bool IsReady() const override { return true; }

 private:
  struct State {
    std::shared_ptr<IViewProvider> viewProvider;
    engine::Ref<FightUIView> view;
    // The screen Init ran on: a reloaded screen is set up again.
    const FightUIView* initialised = nullptr;
    // Counts the shows and hides, so a load from an earlier show is not shown.
    std::int32_t shown = 0;
  };
  static engine::Task<> ShowAsync(std::shared_ptr<State> state, std::int32_t generation);
  static void Activate(State& state, FightUIView& view);

  std::shared_ptr<State> _state = std::make_shared<State>();
};
