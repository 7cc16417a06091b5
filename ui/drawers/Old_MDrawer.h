#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ui/Old_MButton.h"
#include "ui/UIAction.h"

namespace engine {
class Sprite;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// What the earlier fixed drawer shows.
struct MDrawerData {
  std::optional<std::string> textPrimary;
  std::optional<std::string> textSecondary;
  std::shared_ptr<engine::Sprite> sprite;
  UIAction buttonAction;
  std::optional<std::string> buttonText;
  MButtonType buttonType = MButtonType::Click;
  bool interactable = true;
  bool show = true;
};

// The earlier fixed drawer of two labels, an image and a legacy button; each piece is optional.
class Old_MDrawer : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> primaryText;
  engine::Ref<engine::ui::Text> secondaryText;
  engine::Ref<engine::ui::Image> image;
  engine::Ref<Old_MButton> button;

  // Shown or hidden by `show`; the action becomes the button's click handler (`onClick`) or its press
  // handler; a given button text replaces the button's.
  void Show(std::optional<std::string> textPrimary = std::nullopt,
            std::optional<std::string> textSecondary = std::nullopt,
            std::shared_ptr<engine::Sprite> sprite = {}, UIAction action = {},
            std::optional<std::string> buttonText = std::nullopt, bool onClick = true, bool show = true);
  // As above, the handler chosen by the record's button type; the button's interactability always set.
  void Show(const MDrawerData& data);
  // Labels, picture and the button's text (cleared when absent); visibility and handlers stay.
  void Refresh(std::optional<std::string> textPrimary = std::nullopt,
               std::optional<std::string> textSecondary = std::nullopt,
               std::shared_ptr<engine::Sprite> sprite = {},
               std::optional<std::string> buttonText = std::nullopt);
  // Labels and picture; the button's text and interactability only when the record has a button text.
  void Refresh(const MDrawerData& data);

 private:
  void SetPieces(const std::optional<std::string>& textPrimary,
                 const std::optional<std::string>& textSecondary,
                 const std::shared_ptr<engine::Sprite>& sprite);
};
