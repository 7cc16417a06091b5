#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/Task.h"
#include "features/raids/IRaidHud.h"
#include "features/raids/IRaidScreenController.h"
#include "startup/foundation/Initializables.h"

class IRemoteAssetsManager;
class IViewProvider;
class RaidScreensContainer;

// Loads the raid screens container once the board HUD exists and the raid's content is there, retrying in
// the background, and keeps its screens by type. Each loading run carries the generation it was started for;
// a reset raises the generation, so an outdated run installs nothing.
class RaidScreenController final : public IRaidScreenController, public IInitializable, public engine::IDisposable {
 public:
  static constexpr const char* RaidLabel = "feature_raid";
  static constexpr float MaxRetryDelaySeconds = 60.0f;

  using Inject = engine::di::Deps<IViewProvider, IRemoteAssetsManager, IRaidHud>;
  using Interfaces = engine::di::Implements<IRaidScreenController, IInitializable, engine::IDisposable>;

  RaidScreenController(std::shared_ptr<IViewProvider> viewProvider, std::shared_ptr<IRemoteAssetsManager> assets,
                       std::shared_ptr<IRaidHud> hud);
  ~RaidScreenController() override;

  void Initialize() override;
  // Retires every loading run.
  void Dispose() override { *_alive = false; }

  engine::Event<ERaidScreenType>& OnScreenClosed() override { return _onScreenClosed; }
  bool IsReady() const override { return !_screens.empty(); }
  bool HasOpenScreens() const override;
  EndRaidFightScreen* EndFightScreen() const override;
  engine::Transform* RaidUiRoot() const override;
  engine::Task<> ShowScreenAndWaitClose(ERaidScreenType type) override;
  void ShowScreen(ERaidScreenType type) override;
  void CloseScreen(ERaidScreenType type) override;
  UIScreen* GetScreen(ERaidScreenType type) const override;
  using IRaidScreenController::GetScreen;
  void ResetScreens() override;

  std::int32_t Generation() const { return _initGeneration; }

 private:
  engine::Task<> DelayedInitialize(std::int32_t generation);
  // One try at the content and the container; throws on an error so the run is tried again.
  engine::Task<> LoadContainer(std::int32_t generation);
  void InitializeScreens();
  void SubscribeToScreenClose(ERaidScreenType type, UIScreen& screen);
  bool Stale(std::int32_t generation) const { return !*_alive || generation != _initGeneration; }

  std::shared_ptr<IViewProvider> _viewProvider;
  std::shared_ptr<IRemoteAssetsManager> _assets;
  std::shared_ptr<IRaidHud> _hud;
  std::map<ERaidScreenType, engine::Ref<UIScreen>> _screens;
  std::map<ERaidScreenType, bool> _openScreens;
  engine::Ref<RaidScreensContainer> _screensContainer;
  std::int32_t _initGeneration = 0;
  engine::Event<ERaidScreenType> _onScreenClosed;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
