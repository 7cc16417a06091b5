#pragma once

#include <functional>

#include "engine/math/Color.h"

namespace engine {
class Component;
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class FXAnimator;

// The parts of a pass's reward cell (the calendar's day and the Dromak pass's level draw alike); any may be
// missing from a template.
struct RewardCellParts {
  engine::ui::Button* claimButton = nullptr;
  engine::ui::Button* backgroundButton = nullptr;
  engine::ui::Image* rewardImage = nullptr;
  engine::ui::Image* backgroundImage = nullptr;
  engine::GameObject* lock = nullptr;
  engine::GameObject* claim = nullptr;
  engine::ui::Text* rewardAmountText = nullptr;
  FXAnimator* readyToClaimFX = nullptr;
};

// The tints of one look: the icon, the background and the amount text.
struct RewardCellTints {
  engine::Color reward, background, text;
};

struct RewardCellColours {
  RewardCellTints lock, readyToClaim, claimed;
};

enum class RewardCellLook { Locked, ReadyToClaim, Claimed };

namespace reward_cell {

// Shows `look`: the lock and claimed marks, the tints, and the claim buttons (shown and enabled only ready
// to claim). Every look but ReadyToClaim stops the pulse; ReadyToClaim then wants PlayReadyToClaim.
void Draw(const RewardCellParts& parts, const RewardCellColours& colours, RewardCellLook look);

// Starts the ready cell's animation from rest: a cell that just `opened` pops its background once (grow and
// dim, then settle and light) and then calls `startPulse`; any other cell calls it at once. A hidden cell
// does nothing: its pulse starts when it is shown.
void PlayReadyToClaim(engine::Component& cell, const RewardCellParts& parts, float pulseScale, bool opened,
                      std::function<void()> startPulse);

// The icon and the claim button grow to `pulseScale` and back for as long as the cell is ready, with the
// rays looping; nothing while the cell is hidden.
void StartPulse(engine::Component& cell, const RewardCellParts& parts, float pulseScale);
void StopPulse(const RewardCellParts& parts);

// Ends the background's pop; for a cell that goes away.
void KillPop(const RewardCellParts& parts);

}  // namespace reward_cell
