#pragma once

#include "engine/ui/Controls.h"

// An elastic scroll view whose content can never be pulled more than `maxOverscroll` past either end.
class RangeElasticScrollRect : public engine::ui::ScrollRect {
 public:
  float maxOverscroll = 200;

 protected:
  void LateUpdate() override;
};
