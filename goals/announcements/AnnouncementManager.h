#pragma once

#include <memory>

#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Object.h"
#include "goals/IAnnouncementManager.h"
#include "startup/foundation/Initializables.h"
#include "ui/EGameUIState.h"

class IAchievementScreenController;
class IAnnouncementBanner;
class IAreaCompletionScreenController;
class IBoardHud;
class IGangScreenController;
class IHudState;
class IJailController;
class IProfileScreenController;
class UIScreen;
struct ScreenEvent;

// Holds one announcement back while the board is covered and shows it once it is free: the HUD in its
// board state with no profile, tile window, character window or district completion screen over it and
// the hero not jailed without escape. A newer announcement replaces the pending one; the pending one is
// tried again on every HUD state change and one frame after a watched screen closes.
class AnnouncementManager final : public IAnnouncementManager, public IInitializable, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<IAreaCompletionScreenController>,
                                  engine::di::Optional<IGangScreenController>,
                                  engine::di::Optional<IAchievementScreenController>,
                                  engine::di::Optional<IProfileScreenController>,
                                  engine::di::Optional<IJailController>, engine::di::Optional<IHudState>,
                                  engine::di::Optional<IBoardHud>, engine::di::Optional<IAnnouncementBanner>>;
  using Interfaces = engine::di::Implements<IAnnouncementManager, IInitializable, engine::IDisposable>;

  AnnouncementManager(std::shared_ptr<IAreaCompletionScreenController> areaCompletionScreenController,
                      std::shared_ptr<IGangScreenController> gangScreenController,
                      std::shared_ptr<IAchievementScreenController> achievementScreenController,
                      std::shared_ptr<IProfileScreenController> profileScreenController,
                      std::shared_ptr<IJailController> jailController, std::shared_ptr<IHudState> hud,
                      std::shared_ptr<IBoardHud> boardHud, std::shared_ptr<IAnnouncementBanner> banner);
  ~AnnouncementManager() override;

  void ShowAnnouncement(std::shared_ptr<IAnnounceable> announcement) override;
  void ClearPendingAnnouncement() override;
  void Initialize() override;
  void Dispose() override;

  // The eight conditions, in order; the first that fails answers false.
  bool CanShowAnnouncement() const;
  const IAnnounceable* PendingAnnouncement() const { return _pendingAnnouncement.get(); }

 private:
  void TryShowPendingAnnouncement();
  void OnHudStateChanged(EGameUIState state);
  void OnScreenEvent(const ScreenEvent& e);
  // Subscribes to a HUD that was not subscribed to yet (the first one, or one built after it was gone).
  void SubscribeHud();
  void UnsubscribeHud();
  static bool IsOpen(const UIScreen* window);

  std::shared_ptr<IAnnounceable> _pendingAnnouncement;
  engine::rx::CompositeDisposable _disposables;
  std::shared_ptr<IAreaCompletionScreenController> _areaCompletionScreenController;
  std::shared_ptr<IGangScreenController> _gangScreenController;
  // Not a cover of the board; only its closing is watched.
  std::shared_ptr<IAchievementScreenController> _achievementScreenController;
  std::shared_ptr<IProfileScreenController> _profileScreenController;
  std::shared_ptr<IJailController> _jailController;
  std::shared_ptr<IHudState> _hud;
  std::shared_ptr<IBoardHud> _boardHud;
  std::shared_ptr<IAnnouncementBanner> _banner;

  // The HUD subscribed to, with its state event and windows' tokens; a HUD that is gone is not touched.
  engine::Ref<engine::Object> _hudObject;
  engine::Event<EGameUIState>* _stateChanged = nullptr;
  engine::SubscriptionToken _stateToken{};
  engine::Ref<UIScreen> _kioskWindow;
  engine::SubscriptionToken _kioskToken{};
  engine::Ref<UIScreen> _businessWindow;
  engine::SubscriptionToken _businessToken{};
  bool _initialized = false;
  bool _disposed = false;
};
