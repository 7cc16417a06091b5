#pragma once

#include <memory>
#include <string>

#include "characters/windows/DromakWindowData.h"
#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "platform/AnalyticsDetails.h"
#include "startup/foundation/Initializables.h"
#include "ui/IGangScreenController.h"
#include "ui/ReadinessSource.h"
#include "ui/UIScreen.h"

class GangScreen;
class IDromakShardsActiveMarker;
class IDromakWindowView;
class IHudState;
class IRemoteAssetsManager;
class IViewProvider;

// The one entry to the gang screen and the character window. Once the game is up and the gang's content
// group is there it loads the gang screen, again and again after a growing pause while the load fails, and
// is ready for good once it stands; the character window is loaded on its first opening. Both are the
// shards variants while the shards-mode marker is bound.
class GangScreenController final : public IGangScreenController,
                                   public IReadinessSource,
                                   public IInitializable,
                                   public std::enable_shared_from_this<GangScreenController> {
 public:
  using Interfaces = engine::di::Implements<IGangScreenController, IReadinessSource, IInitializable>;
  using Inject = engine::di::Deps<engine::di::Optional<IViewProvider>, engine::di::Optional<IRemoteAssetsManager>,
                                  engine::di::Optional<IDromakShardsActiveMarker>,
                                  engine::di::Optional<IHudState>>;
  static constexpr const char* GangLabel = "feature_gang";
  // The character windows' content keys.
  static constexpr const char* DromakWindowViewKey = "dromak_window_view";
  static constexpr const char* DromakWindowViewShardsKey = "dromak_window_view_shards";

  GangScreenController(std::shared_ptr<IViewProvider> viewProvider,
                       std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                       std::shared_ptr<IDromakShardsActiveMarker> shardsActive,
                       std::shared_ptr<IHudState> hudState);
  ~GangScreenController() override;

  // Starts the preload and returns.
  void Initialize() override;
  bool IsReady() const override { return _isReady; }
  engine::Event<>& OnReadyChanged() override { return _onReadyChanged; }

  bool IsGangVisible() const override;
  engine::Ref<engine::ui::Button> DromakFuseButton() const override;
  engine::Task<> ShowGangAsync(bool show) override;
  void HideGang() override;
  void DrawGang() override;
  void UpdateGangDrawers() override;
  void PrewarmGangPools() override;
  engine::Ref<DromakCardDrawer> GetDromakCard(const std::string& id) const override;
  bool IsDromakVisible() const override;
  engine::Event<const ScreenEvent&>& OnDromakEvent() override { return _onDromakEvent; }
  engine::Event<const Analytics::Data::DromaksDetails&>& OnDromakChanged() override { return _onDromakChanged; }
  engine::Ref<engine::RectTransform> DromakRankButtonRect() const override;
  engine::Ref<engine::RectTransform> DromakClassIconRect() const override;
  engine::Ref<engine::RectTransform> DromakSkillsTabRect() const override;
  engine::Ref<ObservedButton> DromakUpgradeButton() const override;
  engine::Ref<ObservedButton> DromakRankButton() const override;
  engine::Task<> OpenDromakAsync(const DromakWindowData& data) override;
  void HideDromak() override;

  bool ShardsActive() const { return _shardsActive != nullptr; }
  GangScreen* Gang() const { return _gang.get(); }
  IDromakWindowView* Dromak() const { return _dromak; }

 private:
  static engine::Task<> PreloadAsync(std::weak_ptr<GangScreenController> weak, engine::CancellationToken token);
  engine::Task<GangScreen*> EnsureGangAsync();
  engine::Task<IDromakWindowView*> EnsureDromakAsync();
  static engine::Task<> OpenDromakFlow(std::weak_ptr<GangScreenController> weak, DromakWindowData data);

  std::shared_ptr<IViewProvider> _viewProvider;
  std::shared_ptr<IRemoteAssetsManager> _remoteAssetsManager;
  std::shared_ptr<IDromakShardsActiveMarker> _shardsActive;
  std::shared_ptr<IHudState> _hudState;
  bool _isReady = false;
  engine::Event<> _onReadyChanged;
  engine::Ref<GangScreen> _gang;
  // The window's component, whose liveness guards `_dromak`.
  engine::Ref<engine::Component> _dromakObject;
  IDromakWindowView* _dromak = nullptr;
  engine::Event<const ScreenEvent&> _onDromakEvent;
  engine::Event<const Analytics::Data::DromaksDetails&> _onDromakChanged;
  engine::CancellationTokenSource _lifetime;
};
