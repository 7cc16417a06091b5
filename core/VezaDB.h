#pragma once

#include <memory>
#include <string_view>

#include "engine/math/Color.h"

class GoodInfo;
namespace engine {
class Sprite;
}

// The art database: named UI colours and the pictures kept for developer tests. Least form until the HUD
// lands: the colours are a fixed table and the test picture is the shipped "test_transition" sprite.
class VezaDB {
 public:
  static constexpr const char* BLUE = "blue";
  static constexpr const char* GREEN = "green";
  static constexpr const char* RED = "red";
  static constexpr const char* GREY = "grey";
  static constexpr const char* BUTTON_GREY = "button_grey";
  static constexpr const char* BUTTON_GREEN = "button_green";
  static constexpr const char* TEXT_GREEN = "text_green";
  static constexpr const char* TEXT_RED = "text_red";
  static constexpr const char* TEXT_WHITE = "text_white";
  static constexpr const char* TEXT_DARK = "text_dark";
  static constexpr engine::Color ErrorColor{1, 0, 1, 1};

  // The colour of that name; magenta with the error "Can't find color '<name>'" for a name it lacks.
  static engine::Color Color(std::string_view name);
  // The goods icon at the good's `iconID` in the goods icon list (least form until the HUD lands: the sprites
  // "Good_0" to "Good_12", as many as the baked goods); none with an error for no good or an index outside.
  static std::shared_ptr<engine::Sprite> GetGoodIconSprite(const GoodInfo* good);
  // The picture the transition screen's developer test shows.
  static std::shared_ptr<engine::Sprite> testTransitionSprite();
};
