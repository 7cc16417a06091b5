#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "goals/DailyInfoData.h"

namespace engine::ui {
class Text;
}

// The texts of one task's row: its description (with an "ID:" line under it in tester builds) and its
// rewards, rendered by the reward renderer.
namespace DailyRowTexts {

std::string Description(const Daily& daily);
// Writes the rendered reward line into `label` once it is ready, unless the label has gone by then;
// nothing without a renderer.
engine::Task<> WriteRewards(engine::Ref<engine::ui::Text> label, const Daily& daily);

}  // namespace DailyRowTexts
