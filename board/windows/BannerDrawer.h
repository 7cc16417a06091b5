#pragma once

#include <cstdint>
#include <vector>

#include "board/ETileType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"

namespace engine::ui {
class Image;
}

// The banner picture of a board building (kiosk, business or warehouse), from the district's art. The art
// may not be loaded yet: the images then keep what they show.
class BannerDrawer : public engine::Component {
 public:
  // All show the same banner; set in the view template.
  std::vector<engine::Ref<engine::ui::Image>> images;

  // Shows banner `bannerIndex` of the building kind of `eTileType`; callers start it without awaiting. A
  // tile type without buildings logs an error and changes nothing; a banner not there yet logs a warning.
  engine::Task<> Draw(std::int32_t bannerIndex, ETileType eTileType);

 private:
  static engine::Task<> DrawAsync(engine::Ref<BannerDrawer> self, std::int32_t bannerIndex, ETileType eTileType);
};
