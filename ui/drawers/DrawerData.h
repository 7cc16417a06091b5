#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Sprite;
}

// A text slot value with an optional colour.
struct TextData {
  std::string text;
  std::optional<engine::Color> color;
};

// An image slot value: a picture (optional), a colour and, when a fill method is given, a draw type and fill.
struct ImageData {
  std::shared_ptr<engine::Sprite> sprite;
  engine::Color color = engine::Color::white();
  float fillAmount = 1;
  engine::ui::Image::Type type = engine::ui::Image::Type::Simple;
  std::optional<engine::ui::Image::FillMethod> fillMethod{};
};
