#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/playevents/EMinigameType.h"
#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "features/minigames/IMiniGamesMenuView.h"
#include "features/minigames/IMiniGamesTicketsView.h"

class IBoardHud;
namespace engine {
class Animation;
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

// One entry of the menu: the button that starts its mini-game.
struct MiniGameVariant {
  engine::Ref<engine::ui::Button> OpenButton;
  EMinigameType MinigameType = EMinigameType::Lottery;
};

// The mini-games menu over the board HUD: one entry per mini-game, a close button and the animated
// tickets panel, with the ticket counter and the time to the next ticket. A closed menu deactivates
// itself 0.6 s of real time later unless it was opened again meanwhile.
class MiniGamesHudUiView : public engine::Component, public IMiniGamesMenuView, public IMiniGamesTicketsView {
 public:
  static constexpr const char* AppearClip = "Minigames_Tickets_Appear";
  static constexpr const char* DisappearClip = "Minigames_Tickets_DisAppear";
  static constexpr double DisappearFallbackSeconds = 0.6;

  engine::Ref<engine::Animation> ticketsAnimation;
  engine::Ref<engine::ui::Button> _closeButton;
  engine::Ref<engine::GameObject> _canvasGroup;
  std::vector<MiniGameVariant> _mingameChoiceGroup;
  // The counter and the countdown with the object holding it, in the menu's header.
  engine::Ref<engine::ui::Text> MinigameTicketsCountText;
  engine::Ref<engine::ui::Text> MinigameTicketsTimer;
  engine::Ref<engine::GameObject> MinigameTicketsTimerHolder;
  // The same on the main HUD's GAMES button, written along with the header's; none without a HUD.
  engine::Ref<engine::ui::Text> HudTicketsCountText;
  engine::Ref<engine::ui::Text> HudTicketsTimer;
  engine::Ref<engine::GameObject> HudTicketsTimerHolder;

  void Construct(engine::di::Lazy<IBoardHud> hud);
  using InjectMethod = engine::di::Method<&MiniGamesHudUiView::Construct>;

  engine::rx::Observable<engine::rx::Unit> OnOpenMenuClicked() { return _onOpenMenuClicked.AsObservable(); }
  engine::rx::Observable<EMinigameType> OnMiniGameSelected() override { return _onMiniGameSelected.AsObservable(); }
  bool IsMenuOpen() const override { return _isMenuOpen; }
  void OpenMenu() override;
  void CloseMenu(bool restoreTilePanel) override;

  void UpdateMinigamesView(std::int32_t ticketsAmount) override;
  void UpdateTimers(const std::string& formattedTime) override;
  void ShowTimers(bool show) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowTilePanel(bool show);
  void ScheduleDeactivation();
  engine::Task<> DeactivateLaterAsync(engine::Ref<MiniGamesHudUiView> self, engine::CancellationToken token);

  engine::di::Lazy<IBoardHud> _hud;
  engine::rx::Subject<engine::rx::Unit> _onOpenMenuClicked;
  engine::rx::Subject<EMinigameType> _onMiniGameSelected;
  std::vector<engine::SubscriptionToken> _subscriptions;
  std::shared_ptr<engine::CancellationTokenSource> _closeCts;
  bool _isMenuOpen = false;
  bool _setUp = false;
};
