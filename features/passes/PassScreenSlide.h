#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/task/TaskFwd.h"
#include "features/passes/BattlePassLineModel.h"

namespace engine {
class Component;
class Sprite;
namespace ui {
class CanvasGroup;
}  // namespace ui
}  // namespace engine
class IItemVisualProvider;
class ILootboxDataProvider;
class ItemCommonVisualData;

// How a pass screen (the calendar's and the Dromak pass's) comes up and goes away: it slides between its rest
// place and `offset` below it while its group fades. The slide's id is the screen, so a new slide ends the
// one under way.
struct PassScreenSlide {
  engine::Vector2 rest;
  float offset = 0;
  float slideSeconds = 0;
  float fadeSeconds = 0;
};

namespace pass_screen {

// Shows the screen faded out and taking taps, then slides it up into place while it fades in; `settled` runs
// once it rests.
void SlideIn(engine::Component& screen, engine::ui::CanvasGroup* group, const PassScreenSlide& slide,
             std::function<void()> settled);
// Slides the screen down while it fades out; `gone` runs at the end.
void SlideOut(engine::Component& screen, engine::ui::CanvasGroup* group, const PassScreenSlide& slide,
              std::function<void()> gone);
// The closed screen: taking no taps, back at its rest place, hidden.
void ApplyClosed(engine::Component& screen, engine::ui::CanvasGroup* group, const PassScreenSlide& slide);

// What a reward cell shows of its reward.
struct RewardLook {
  std::shared_ptr<engine::Sprite> icon;
  std::int32_t amount = 0;
};

// The default-size icon of an item visual; none without one.
std::shared_ptr<engine::Sprite> DefaultIcon(const ItemCommonVisualData* visual);

// The looks of every line's rewards, by line index, in reward order: the reward's default-size icon and its
// amount. An empty or unknown reward id gives no icon and amount 0; a reward without a visual, no icon.
engine::Task<std::map<std::int32_t, std::vector<RewardLook>>> RewardLooksByLine(
    std::vector<BattlePassLineModel> lines, std::shared_ptr<ILootboxDataProvider> table,
    std::shared_ptr<IItemVisualProvider> visuals);

}  // namespace pass_screen
