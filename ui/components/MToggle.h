#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/AssetReference.h"
#include "engine/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class RectTransform;
namespace ui {
class Graphic;
class Text;
}  // namespace ui
}  // namespace engine

// What a caller hands a toggle: its handler, how the handler joins the toggle's event, and the captions.
struct MToggleData {
  enum class EventChange : std::int32_t { Set = 0, Add = 1, Remove = 2 };

  std::function<void(bool)> toggleAction;
  EventChange eventChange = EventChange::Set;
  bool interactable = true;
  std::optional<std::vector<std::string>> textArray;

  MToggleData() = default;
  // Sorts loose values by kind: a handler of a bool, a change kind, a bool, a list of texts; others are
  // ignored.
  explicit MToggleData(const std::vector<std::any>& values);
};

// An on/off switch: a knob that slides to the right end when on, the toggle's own graphic in the on or off
// colour and a caption on the side the knob left. A tap flips it; a press tints every graphic.
class MToggle : public engine::Component,
                public engine::ui::IPointerClickHandler,
                public engine::ui::IPointerDownHandler,
                public engine::ui::IPointerUpHandler,
                public engine::ui::IPointerExitHandler {
 public:
  enum class State : std::int32_t { None = 0, Pressed = 1 };

  engine::Color pressedTint{0.75f, 0.75f, 0.75f, 1.5f};
  engine::Color disabledTint{0.5f, 0.5f, 0.5f, 1};
  engine::Color onColor = engine::Color::white();
  engine::Color offColor{0.5f, 0.5f, 0.5f, 1};
  engine::Ref<engine::RectTransform> switchT;
  std::optional<AssetReference> clickSoundRef;
  std::string textOn;
  std::string textOff;
  bool interactable = true;
  bool isOn = true;
  engine::Ref<engine::RectTransform> rootT;
  engine::Ref<engine::ui::Text> toggleText;
  std::vector<engine::Color> startColors;
  std::vector<engine::Ref<engine::ui::Graphic>> allGraphics;
  float startAnchor = 0.5f;
  State state = State::None;
  engine::Event<bool> OnToggleEvent;

  void Init(const MToggleData& data);
  // Element 0 is the on caption, element 1 the off one; it does not redraw.
  void SetText(const std::vector<std::string>& textArray);
  // Sets the value and redraws without raising the event.
  void ChangeState(bool _isOn);
  void SetInteractable(bool enable);
  void Enable(bool enable) { SetEnabled(enable); }
  void OnToggleSet(std::function<void(bool)> action);
  void OnToggleAdd(std::function<void(bool)> action);
  void OnToggleRemove();

  void OnPointerClick(engine::ui::PointerEventData& e) override;
  void OnPointerDown(engine::ui::PointerEventData& e) override;
  void OnPointerUp(engine::ui::PointerEventData& e) override;
  void OnPointerExit(engine::ui::PointerEventData& e) override;

 protected:
  void Awake() override;

 private:
  void Draw();
  void Tint(engine::Color tint);
  engine::SubscriptionToken actionToken_ = 0;
};
