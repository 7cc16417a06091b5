/*
 * Declares the raid's tooltip front together with the place ids it sends, which are plain text
 * shared with whatever resolves them, so a changed string must change on both sides.
 */
#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "features/raids/IRaidTooltipController.h"

class ITooltipController;

// Turns each raid hint into a tooltip of a fixed id at a place id the raid's place-holder lookup resolves.
class RaidTooltipController final : public IRaidTooltipController {
 public:
  static constexpr const char* HudButtonId = "HudButtonId";
  static constexpr const char* DifficultyLevelId = "DifficultyLevelId";
  // The difficulty number is appended straight after the colon; without the colon the text equals
  // DifficultyLevelId, the place of the general difficulty hint.
  static constexpr const char* NewDifficultyLevelPrefix = "DifficultyLevelId:";
  // Has a stem of its own, so a locked and an available button of the same difficulty get
  // different ids.
  static constexpr const char* LockedDifficultyLevelPrefix = "LockedDifficultyLevelId:";
  static constexpr const char* HealButtonId = "HealButtonId";
  static constexpr const char* SwapButtonId = "SwapButtonId";

  using Inject = engine::di::Deps<ITooltipController>;
  using Interfaces = engine::di::Implements<IRaidTooltipController>;

  explicit RaidTooltipController(std::shared_ptr<ITooltipController> tooltipController);

  void ShowHudButtonTooltip() override;
  void ShowDifficultyLevelTooltip() override;
  void ShowNewDifficultyLevelTooltip(std::int32_t difficulty) override;
  void ShowLockedDifficultyTooltip(std::int32_t difficulty) override;
  void SetHealButtonTooltipVisible(bool value) override;
  void ShowDromaksSwapTooltip() override;

 private:
  // May be null; each method checks it before use.
  std::shared_ptr<ITooltipController> _tooltipController;
};
