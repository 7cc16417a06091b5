#pragma once

#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "fight/IFightUnloadController.h"
#include "startup/foundation/Initializables.h"

// The services of the injection, complete here, since the container names them by type.
#include "content/IDistrictContentContext.h"
#include "content/IFeatureUnloadScheduler.h"
#include "content/IMapVisualProvider.h"
#include "content/IRemoteAssetsManager.h"
#include "fight/IFightBeginController.h"
#include "fight/IFightRestartController.h"
#include "fight/IFightSlots.h"
#include "fight/IFightUIController.h"
#include "startup/foundation/IScenesController.h"

// Once the fight and raid scenes have been closed for 20 s of real time it gives back the fight screen, the
// intro and restart views, the slot templates, the district's fight-location art and the fights' content
// groups; a fight or raid scene opened meanwhile keeps them.
class FightUnloadController final : public IFightUnloadController,
                                    public IInitializable,
                                    public engine::IDisposable {
 public:
  static constexpr const char* UnloadKey = "fight_resources";
  static constexpr float UnloadDelaySeconds = 20;
  static constexpr const char* FightLabel = "feature_fight";
  static constexpr const char* FightersCommonLabel = "fighters_common";
  static constexpr const char* PurgeReason = "fight_teardown";

  using Interfaces = engine::di::Implements<IFightUnloadController, IInitializable, engine::IDisposable>;
  using Inject =
      engine::di::Deps<IScenesController, IFeatureUnloadScheduler, engine::di::Optional<IRemoteAssetsManager>,
                       engine::di::Optional<IMapVisualProvider>, IFightUIController, IFightBeginController,
                       IFightRestartController, IAllySlotsController,
                       engine::di::Optional<IDistrictContentContext>>;
  FightUnloadController(std::shared_ptr<IScenesController> scenes, std::shared_ptr<IFeatureUnloadScheduler> scheduler,
                        std::shared_ptr<IRemoteAssetsManager> assets, std::shared_ptr<IMapVisualProvider> mapVisuals,
                        std::shared_ptr<IFightUIController> fightUI, std::shared_ptr<IFightBeginController> fightBegin,
                        std::shared_ptr<IFightRestartController> fightRestart,
                        std::shared_ptr<IAllySlotsController> allySlots,
                        std::shared_ptr<IDistrictContentContext> game);
  ~FightUnloadController() override;

  void Initialize() override;
  void Dispose() override;
  void CancelScheduledUnload() override;

 private:
  void ScheduleRelease();
  void Release();

  std::shared_ptr<IScenesController> _scenes;
  std::shared_ptr<IFeatureUnloadScheduler> _scheduler;
  std::shared_ptr<IRemoteAssetsManager> _assets;
  std::shared_ptr<IMapVisualProvider> _mapVisuals;
  std::shared_ptr<IFightUIController> _fightUI;
  std::shared_ptr<IFightBeginController> _fightBegin;
  std::shared_ptr<IFightRestartController> _fightRestart;
  std::shared_ptr<IAllySlotsController> _allySlots;
  // The current district and the purge of unused assets.
  std::shared_ptr<IDistrictContentContext> _game;
  std::string _scheduledBackFightLabel;
  // Ends the release of a controller that is gone.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  bool _subscribed = false;
};
