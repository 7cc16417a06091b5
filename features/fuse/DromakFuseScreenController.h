#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "characters/DromakCard.h"
#include "characters/IDromaksController.h"
#include "characters/IDromaksStorage.h"
#include "content/IDemandLoader.h"
#include "content/IRemoteAssetsManager.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "engine/ui/Controls.h"
#include "features/fuse/IDromakFuseController.h"
#include "features/fuse/IDromakFuseScreenController.h"
#include "startup/foundation/Initializables.h"
#include "ui/IGangScreenController.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"

class DromakFuseConfirmationView;
class DromakFuseView;
namespace engine {
class Sprite;
}  // namespace engine

// Connects the fusion rules with the fuse screen. It shows the gang screen's fuse button while fusion is
// unlocked and some card can be fused, opens the fuse screen from it once the "feature_fuse" content is
// ready, turns the screen's taps into selection calls, keeps the cards and the slider in step and runs the
// exchange after confirmation, rebuilding the cards from the changed roster with the same target rarity.
// Each view instance has its events bound once, wherever it is first obtained.
class DromakFuseScreenController final : public IDromakFuseScreenController,
                                         public IInitializable,
                                         public engine::IDisposable,
                                         public std::enable_shared_from_this<DromakFuseScreenController> {
 public:
  static constexpr const char* DromakFuseLabel = "feature_fuse";

  using Inject = engine::di::Deps<IDromakFuseController, engine::di::Optional<IViewProvider>,
                                  engine::di::Optional<IRemoteAssetsManager>, IDromaksStorage, IDromaksController,
                                  engine::di::Optional<IDromakVisualProvider>, engine::di::Optional<IDemandLoader>,
                                  engine::di::Lazy<engine::di::Optional<IGangScreenController>>,
                                  engine::di::Optional<IHudState>>;
  using Interfaces = engine::di::Implements<IDromakFuseScreenController, IInitializable, engine::IDisposable>;

  DromakFuseScreenController(std::shared_ptr<IDromakFuseController> fuse, std::shared_ptr<IViewProvider> views,
                             std::shared_ptr<IRemoteAssetsManager> assets, std::shared_ptr<IDromaksStorage> storage,
                             std::shared_ptr<IDromaksController> dromaks,
                             std::shared_ptr<IDromakVisualProvider> visuals,
                             std::shared_ptr<IDemandLoader> demandLoader,
                             engine::di::Lazy<engine::di::Optional<IGangScreenController>> gang,
                             std::shared_ptr<IHudState> hudState);
  ~DromakFuseScreenController() override;

  // Starts the background view load and the wait for the gang screen's fuse button.
  void Initialize() override;
  void Dispose() override;

  void ShowFuseView() override;
  void HideFuseView() override;

  DromakFuseView* FuseView() const { return _fuseView.get(); }
  DromakFuseConfirmationView* ConfirmationView() const { return _confirmationView.get(); }
  const std::vector<DromakCard>& CurrentAvailableCards() const { return _currentAvailableCards; }
  bool IsSortAscending() const { return _isSortAscending; }
  // The open step of ShowFuseView, awaitable.
  engine::Task<> OpenAsync();
  // The exchange a confirmation starts, awaitable.
  engine::Task<> ExchangeAsync();
  // Shows the fuse button exactly while fusion is unlocked and some card can be fused.
  void RefreshFuseButton();

 private:
  static engine::Task<> LoadViewsAsync(std::weak_ptr<DromakFuseScreenController> weak,
                                       engine::CancellationToken token);
  static engine::Task<> WatchFuseButtonAsync(std::weak_ptr<DromakFuseScreenController> weak,
                                             engine::CancellationToken token);
  engine::Task<> GetViewsAsync();
  void AdoptFuseView(DromakFuseView* view);
  void AdoptConfirmationView(DromakFuseConfirmationView* view);
  void BindFuseButton(engine::ui::Button& button);
  engine::Task<> RebuildCardList();
  void SortCards(std::vector<DromakCard>& cards) const;
  void RefreshCard(const DromakCard& card);
  void RefreshAllCards();
  void RefreshSlider();
  void OnRarityChanged(ERarity rarity);
  void OnSort();

  std::shared_ptr<IDromakFuseController> _fuse;
  std::shared_ptr<IViewProvider> _views;
  std::shared_ptr<IRemoteAssetsManager> _assets;
  std::shared_ptr<IDromaksStorage> _storage;
  std::shared_ptr<IDromaksController> _dromaks;
  std::shared_ptr<IDromakVisualProvider> _visuals;
  std::shared_ptr<IDemandLoader> _demandLoader;
  engine::di::Lazy<engine::di::Optional<IGangScreenController>> _gang;
  std::shared_ptr<IHudState> _hudState;

  engine::Ref<DromakFuseView> _fuseView;
  engine::Ref<DromakFuseConfirmationView> _confirmationView;
  engine::Ref<engine::ui::Button> _fuseButton;
  engine::SubscriptionToken _fuseButtonClick{};
  engine::CancellationTokenSource _lifetime;
  std::map<std::int32_t, std::shared_ptr<engine::Sprite>> _cardSprites;
  std::vector<DromakCard> _currentAvailableCards;
  std::set<ERarity> _warnedMissingRows;
  bool _isSortAscending = true;
  bool _exchanging = false;
};
