#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ui/UIScreen.h"

namespace engine::ui {
class Text;
}

// What a unit's detail window in the raid shows: the unit and, once it fights, its fighter.
struct RaidDromakWindowData : WindowData {
  std::int32_t dromakID = 0;
  // The unit's fighter on the raid ground, when it stands there.
  engine::Ref<engine::Component> fighter;
  engine::Vector2 startPosition{0, 0};
};

// A unit's detail window in the raid: its base stats beside its stats in the raid fight. The shard form
// also shows the rank progress.
class RaidDromakWindowView : public UIWindow<RaidDromakWindowData> {
 public:
  engine::Ref<engine::ui::Text> titleText;
  engine::Ref<engine::ui::Text> baseStatsText;
  engine::Ref<engine::ui::Text> raidStatsText;

  void OpenRaid(RaidDromakWindowData value);
};

class RaidDromakWindowView_Shards : public RaidDromakWindowView {
 public:
  engine::Ref<engine::ui::Text> rankText;
};
