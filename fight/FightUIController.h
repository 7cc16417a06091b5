#pragma once

#include <memory>

#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "fight/IFightUIController.h"
#include "startup/foundation/Initializables.h"

// The services of the injection, complete here, since the container names them by type.
#include "content/IDistrictContentContext.h"
#include "content/IRemoteAssetsManager.h"
#include "ui/IViewProvider.h"

class FightUIView;

// Owns the fight screen. Once the game is ready and the fight content group is loaded it loads the screen
// (retrying with back-off) and keeps it hidden until shown; a loaded screen is set up once. Teardown gives a
// hidden screen back and waits for the fight content again.
class FightUIController final : public IFightUIController, public IInitializable {
 public:
  static constexpr const char* FightLabel = "feature_fight";
  static constexpr float MaxRetryDelaySeconds = 8;

  using Interfaces = engine::di::Implements<IFightUIController, IInitializable>;
  using Inject = engine::di::Deps<engine::di::Optional<IViewProvider>, engine::di::Optional<IRemoteAssetsManager>,
                                  engine::di::Optional<IDistrictContentContext>>;
  FightUIController(std::shared_ptr<IViewProvider> viewProvider, std::shared_ptr<IRemoteAssetsManager> assets,
                    std::shared_ptr<IDistrictContentContext> game);
  ~FightUIController() override;

  void Initialize() override;
  bool IsReady() const override { return _state->isReady; }
  engine::Event<>& OnReadyChanged() override { return _state->onReadyChanged; }
  void Show() override;
  void Hide() override;
  void Teardown() override;

 private:
  // Shared with the running flows, which outlive neither it nor the controller's wish.
  struct State {
    std::shared_ptr<IViewProvider> viewProvider;
    std::shared_ptr<IRemoteAssetsManager> assets;
    std::shared_ptr<IDistrictContentContext> game;
    engine::Ref<FightUIView> view;
    bool inited = false;
    bool showRequested = false;
    bool isReady = false;
    bool disposed = false;
    engine::Event<> onReadyChanged;
  };
  static engine::Task<> PreloadAsync(std::shared_ptr<State> state);
  static engine::Task<> ShowAsync(std::shared_ptr<State> state);
  static engine::Task<FightUIView*> EnsureLoadedAsync(std::shared_ptr<State> state);
  static void SetReady(State& state, bool ready);

  std::shared_ptr<State> _state = std::make_shared<State>();
};
