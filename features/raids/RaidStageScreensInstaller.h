#pragma once

namespace engine::di {
class Container;
}

// The controllers of the raid's stage screens: before the fight with its unit cards, enemy info, the fight
// overlay, completion, heal for an ad, the perk screens and the fight's end.
void InstallRaidStageScreens(engine::di::Container& container);
