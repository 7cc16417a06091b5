#pragma once

#include <memory>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "fight/ITrophyController.h"
#include "startup/foundation/Initializables.h"

class FightTrophyPopup;
class IDemandLoader;
class IHudState;
class IRemoteAssetsManager;
class IRewardPopupDetails;
class IViewProvider;

// Loads the trophy popup once the game is up and the result content is there, and shows a trophy in it
// with the positive colours under the trophies title. The popup is kept once loaded; its close button hides
// it and is bound once however often the popup is shown.
class TrophyController final : public ITrophyController,
                               public IInitializable,
                               public engine::IDisposable,
                               public std::enable_shared_from_this<TrophyController> {
 public:
  static constexpr const char* TrophyTitleKey = "Main/trophies.title";
  static constexpr const char* ResultUiLabel = "feature_result";

  using Interfaces = engine::di::Implements<ITrophyController, IInitializable, engine::IDisposable>;
  using Inject = engine::di::Deps<engine::di::Optional<IViewProvider>, engine::di::Optional<IRemoteAssetsManager>,
                                  engine::di::Optional<IRewardPopupDetails>, engine::di::Optional<IDemandLoader>,
                                  engine::di::Optional<IHudState>>;

  TrophyController(std::shared_ptr<IViewProvider> viewProvider,
                   std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                   std::shared_ptr<IRewardPopupDetails> resultPopupVisualProvider,
                   std::shared_ptr<IDemandLoader> demandLoader, std::shared_ptr<IHudState> hudState);
  ~TrophyController() override;

  // Starts the preload and returns.
  void Initialize() override;
  void Dispose() override {}
  void ShowTrophyPopup(TrophyData trophyData) override;
  void HidePopup() override;

  FightTrophyPopup* Popup() const { return _fightTrophyPopup.get(); }

 private:
  static engine::Task<> PreloadAsync(std::weak_ptr<TrophyController> weak, engine::CancellationToken token);
  static engine::Task<> ShowAsync(std::weak_ptr<TrophyController> weak, TrophyData trophyData);
  static engine::Task<> OpenAsync(std::weak_ptr<TrophyController> weak, TrophyData trophyData);
  static engine::Task<FightTrophyPopup*> EnsurePopupAsync(std::weak_ptr<TrophyController> weak);
  void BindCloseButton();

  std::shared_ptr<IViewProvider> _viewProvider;
  std::shared_ptr<IRemoteAssetsManager> _remoteAssetsManager;
  std::shared_ptr<IRewardPopupDetails> _resultPopupVisualProvider;
  std::shared_ptr<IDemandLoader> _demandLoader;
  std::shared_ptr<IHudState> _hudState;
  engine::Ref<FightTrophyPopup> _fightTrophyPopup;
  engine::CancellationTokenSource _lifetime;
};
