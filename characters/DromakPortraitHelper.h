#pragma once

namespace engine::ui {
class Image;
}

// Mirrors a character portrait along x.
class DromakPortraitHelper {
 public:
  // Nothing for no image; else its local x scale becomes minus its absolute value when `shouldFlip`,
  // its absolute value otherwise (the other axes stay).
  static void SetPortraitFlip(engine::ui::Image* image, bool shouldFlip);
  static void ApplyPortraitFlip(engine::ui::Image* image) { SetPortraitFlip(image, true); }
};
