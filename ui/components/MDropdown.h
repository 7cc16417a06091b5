#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/di/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventSystem.h"
#include "ui/UIAction.h"

class Old_MButton;
namespace engine {
class RectTransform;
class Sprite;
class Transform;
namespace ui {
class Image;
class ScrollRect;
class Text;
}  // namespace ui
}  // namespace engine

// One choice of a dropdown: an optional picture, a caption, and the caller's object it stands for,
// matched by identity.
struct DropdownOption {
  std::shared_ptr<engine::Sprite> sprite;
  std::string text;
  std::shared_ptr<const void> data;
};

// Draws one option: its caption, its picture when it has one, and a tick when it is the selected one.
class DropdownOptionDrawer : public engine::Component, public engine::ui::IPointerClickHandler {
 public:
  engine::Ref<engine::RectTransform> rootT;
  engine::Ref<engine::ui::Text> text;
  engine::Ref<engine::ui::Image> iconImage;
  engine::Ref<engine::ui::Image> tickImage;
  UIAction OnClickEvent;

  void Draw(const DropdownOption& option, bool isSelected);
  // Height in the list: the anchor span over the screen's height plus the size delta.
  float Height() const;

  void OnPointerClick(engine::ui::PointerEventData& e) override;
};

// A fold-out list of options under a button that folds and unfolds it, with the selected option's caption
// and picture on show. Choosing an option by touch folds the list and raises `OnSelect` with its data;
// selecting by code raises nothing.
class MDropdown : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> rootT;
  engine::Ref<engine::ui::Text> selectedText;
  engine::Ref<engine::ui::Image> selectedIcon;
  engine::Ref<engine::ui::ScrollRect> scrollRect;
  engine::Ref<engine::Transform> optionsContainer;
  engine::Ref<Old_MButton> dropdownButton;
  engine::Ref<DropdownOptionDrawer> optionDrawerPrefab;
  std::vector<DropdownOption> options;
  std::int32_t spacing = 5;
  std::vector<engine::Ref<DropdownOptionDrawer>> optionDrawers;
  bool isUnfolded = false;
  std::optional<std::size_t> selectedOption;
  engine::Event<const std::shared_ptr<const void>&> OnSelect;

  void Init();
  void Draw();
  void SelectOptionByID(std::int32_t id);
  template <typename T>
  void SelectOptionByData(const std::shared_ptr<T>& data) {
    SelectOptionByData(std::shared_ptr<const void>(data), engine::di::TypeName<T>());
  }
  void SelectOptionByData(const std::shared_ptr<const void>& data, std::string_view typeName);

 protected:
  void Awake() override;

 private:
  void Select(std::size_t index);
  void Choose(std::size_t index);
  void SetUnfolded(bool unfolded);
};
