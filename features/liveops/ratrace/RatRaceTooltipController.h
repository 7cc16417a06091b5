/*
 * Turns each tutorial moment of the race into a request for one fixed tooltip place, all sent
 * through the same private helper.
 */
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "engine/di/Deps.h"
#include "features/liveops/ratrace/IRatRaceTooltipController.h"
#include "ui/tutorial/EPlaceHolder.h"
#include "ui/tutorial/ITooltipController.h"

// Shows the rat race tooltips through the game's tooltip bubble, by place: RatRaceHard1 to RatRaceSoft2.
class RatRaceTooltipController final : public IRatRaceTooltipController {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<ITooltipController>>;
  using Interfaces = engine::di::Implements<IRatRaceTooltipController>;

  explicit RatRaceTooltipController(engine::di::Lazy<ITooltipController> tooltipController)
      : _tooltipController(std::move(tooltipController)) {}

  // The hard steps take their places in order, with the Main numbers one behind: ShowHardMain2
  // asks for RatRaceHard3.
  void ShowHardWelcome() override { Show(EPlaceHolder::RatRaceHard1); }
  void ShowHardMain1() override { Show(EPlaceHolder::RatRaceHard2); }
  void ShowHardMain2() override { Show(EPlaceHolder::RatRaceHard3); }
  void ShowSoftMilestoneComplete() override { Show(EPlaceHolder::RatRaceSoft1); }
  void ShowSoftStageRestarted() override { Show(EPlaceHolder::RatRaceSoft2); }

 private:
  void Show(EPlaceHolder place) {
    // The tooltip controller is fetched when a tooltip is shown, not at construction. If there is
    // none, the tooltip is skipped without an error.
    if (const std::shared_ptr<ITooltipController> tooltips = _tooltipController.Value())
      tooltips->Show(place, std::nullopt);
  }

  engine::di::Lazy<ITooltipController> _tooltipController;
};
