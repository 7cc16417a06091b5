#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class RectTransform;
namespace ui {
class Text;
}
}  // namespace engine

// A badge shown or hidden with an optional text.
class UINotification : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> rootT;
  engine::Ref<engine::ui::Text> text;

  // The label, when there is one, takes `value` or the empty text, also when hiding.
  void Show(bool show, std::optional<std::string> value = std::nullopt);
};

// A row of a key text and a value text.
class KeyValueDrawerUI : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> keyText;
  engine::Ref<engine::ui::Text> valueText;

  void Draw(const std::string& key, const std::string& value);
};
