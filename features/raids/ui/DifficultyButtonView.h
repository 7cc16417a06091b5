#pragma once

#include <cstdint>

#include "engine/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ui/tutorial/TutorialFocusTarget.h"

namespace engine {
class GameObject;
class RectTransform;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// One numbered button of the difficulty picker: its number, a lock, a selected look; a tap raises its number.
class DifficultyButtonView : public engine::Component {
 public:
  engine::Event<std::int32_t> OnClicked;
  std::int32_t number = 0;
  engine::Color selectedColorOn{1, 1, 1, 1};
  engine::Color selectedColorOff{0.2f, 0.2f, 0.24f, 1};

  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::ui::Image> numberBackground;
  engine::Ref<engine::ui::Text> numberText;
  engine::Ref<engine::GameObject> numberLayer;
  engine::Ref<engine::GameObject> lockIcon;
  engine::Ref<engine::RectTransform> rectTransform;
  TutorialFocusTarget tooltipPlaceHolder;

  DifficultyButtonView() = default;
  // A copy made from a template keeps the parts, never the listeners.
  DifficultyButtonView(const DifficultyButtonView& other);

  void SetNumber(std::int32_t value);
  void SetLocked(bool locked);
  void SetSelected(bool selected);
  void SetVisible(bool visible);
  // Raises OnClicked with the number, as a tap does.
  void Click() { OnClicked(number); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::SubscriptionToken _click = 0;
};
