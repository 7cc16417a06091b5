#pragma once

#include "engine/scene/Object.h"
#include "engine/task/Task.h"

namespace engine::ui {
class CanvasGroup;
}

// Fades the group's alpha to `to` over `seconds` of scaled time; ends at once without a group.
engine::Task<> FadeGroup(engine::Ref<engine::ui::CanvasGroup> group, float to, float seconds);
