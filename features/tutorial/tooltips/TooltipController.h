#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "startup/foundation/Initializables.h"
#include "ui/tutorial/ETooltipSide.h"
#include "ui/tutorial/ITooltipController.h"

class IHudState;
class ILocalization;
class IPlaceHolderDataFacade;
class ITooltipsDataProvider;
class IViewProvider;
class TooltipView;
struct TooltipData;
namespace engine {
class RectTransform;
}

// The one tooltip on screen: a request looks its place's row up, finds the place's rectangle, picks the
// side, shows the bubble there and arms the row's closing rules (a press anywhere, 5 s of game time, or
// neither). The view is loaded once the game is ready; until then, and when it did not load, every request
// is ignored. Every HUD state change hides the tooltip.
class TooltipController final : public ITooltipController,
                                public IInitializable,
                                public std::enable_shared_from_this<TooltipController> {
 public:
  using Inject = engine::di::Deps<IViewProvider, ITooltipsDataProvider, ILocalization, IPlaceHolderDataFacade,
                                  IHudState>;
  using Interfaces = engine::di::Implements<ITooltipController, IInitializable>;

  static constexpr float DisableTimeSeconds = 5.0f;

  TooltipController(std::shared_ptr<IViewProvider> viewProvider,
                    std::shared_ptr<ITooltipsDataProvider> tooltipsDataProvider,
                    std::shared_ptr<ILocalization> localizationProvider,
                    std::shared_ptr<IPlaceHolderDataFacade> placeHolderDataFacade,
                    std::shared_ptr<IHudState> hudState);
  ~TooltipController() override;

  void Initialize() override;
  void Dispose();

  engine::Event<>& OnClosed() override { return _onClosed; }
  void Show(EPlaceHolder tooltipId, const std::optional<std::string>& placeId) override;
  void Show(EPlaceHolder tooltipId, const std::optional<std::string>& placeId,
            const std::vector<engine::Value>& formatArgs) override;
  void ShowLocalized(const std::string& text, EPlaceHolder tooltipId,
                     const std::optional<std::string>& placeId) override;
  void ShowWithTextId(EPlaceHolder tooltipId, const std::string& textId,
                      const std::optional<std::string>& placeId) override;
  void Hide() override;

  // Raised on every press on the screen while the bubble's object is active.
  engine::Event<> OnClicked;

  // The side a row's side stands for at a target: Auto picks the side away from the canvas edge nearest to
  // the target (ties in the order right, left, top, bottom). Corners are world corners, bottom-left first.
  static ETooltipSide ResolveSide(ETooltipSide aligning, const engine::RectTransform& target,
                                  const engine::RectTransform& canvas);
  // The point of the target's edge on that side, at the middle of the edge.
  static engine::Vector2 TargetPoint(const engine::RectTransform& target, ETooltipSide side);
  // `pattern` with every "{n}" whose argument exists replaced by it; anything else, a stray brace or a
  // number without an argument, stays as written.
  static std::string FormatPositional(const std::string& pattern, std::span<const engine::Value> args);

 private:
  static engine::Task<> InitializeAsync(std::weak_ptr<TooltipController> weak);
  static engine::Task<> HideAfterDelayAsync(std::weak_ptr<TooltipController> weak,
                                            engine::CancellationToken token);
  void ShowRow(EPlaceHolder tooltipId, const std::optional<std::string>& placeId,
               const std::function<std::string(const TooltipData&)>& text);
  std::string LocalizedText(const std::string& key);
  void ApplyClosingRules(const TooltipData& row);
  void CancelTimedClose();
  void OnClickedSomewhere();
  void OnHudStateChanged();

  std::shared_ptr<IViewProvider> _viewProvider;
  std::shared_ptr<ITooltipsDataProvider> _tooltipsDataProvider;
  std::shared_ptr<ILocalization> _localizationProvider;
  std::shared_ptr<IPlaceHolderDataFacade> _placeHolderDataFacade;
  std::shared_ptr<IHudState> _hudState;
  engine::Ref<TooltipView> _view;
  std::optional<engine::CancellationTokenSource> _timeHideCts;
  bool _hideOnClick = false;
  bool _disposed = false;
  engine::Event<> _onClosed;
  engine::SubscriptionToken _viewClickToken{};
  engine::SubscriptionToken _hudStateToken{};
  // The HUD whose state changes are followed; its event lives as long as it does.
  engine::Ref<engine::Object> _hud;
};
