/*
 * Declares a button whose look, sound and repeat settings are public fields, read by its handlers
 * for pointer down, up and click. The type picks which actions may fire, and the state tells the
 * per-frame update whether a press is being held. Colours and scale recorded on waking are the
 * base for later tints and scaling.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "content/AssetReference.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventSystem.h"
#include "ui/UIAction.h"

namespace engine {
class RectTransform;
}
namespace engine::ui {
class Graphic;
class Image;
class Text;
}  // namespace engine::ui

// The values are single bits tested by HasBit, so a cast of 3 answers to both click and press.
enum class MButtonType { None = 0, Click = 1, Press = 2 };
enum class MButtonState { None = 0, Pressed = 1 };

// The earlier standalone button, still used by the dropdown and the legacy drawer: click and press
// reactions chosen by bits of `buttonType`, and a press that repeats while held on a curve of intervals.
class Old_MButton : public engine::Component,
                    public engine::ui::IPointerClickHandler,
                    public engine::ui::IPointerDownHandler,
                    public engine::ui::IPointerUpHandler,
                    public engine::ui::IPointerExitHandler {
 public:
  // Multiplied into each recorded colour: a graphic with alpha 0.5 gets 0.5 * 1.5 = 0.75.
  engine::Color pressedTint{0.75f, 0.75f, 0.75f, 1.5f};
  float pressedScale = 0.95f;
  engine::Color disabledTint{0.5f, 0.5f, 0.5f, 1.0f};
  std::optional<AssetReference> clickSoundRef;
  bool interactable = true;
  // Filled in Awake and keyed by address; SetBackgroundColor replaces the background's entry.
  std::map<engine::ui::Graphic*, engine::Color> startColors;
  std::vector<engine::Ref<engine::ui::Graphic>> allGraphics;
  engine::Vector2 startScale{1, 1};
  engine::Ref<engine::RectTransform> rootT;
  engine::Ref<engine::ui::Text> contentText;
  engine::Ref<engine::ui::Image> backgroundImage;
  MButtonType buttonType = MButtonType::Click;
  // Lets a held press repeat its action, provided the Press bit is set too.
  bool selfUnpress = false;
  // Key time is what remains of pressTimer, key value the seconds to the next repeat; the last key
  // loads both timers.
  engine::AnimationCurve selfUnpressDelay;
  float pressTimer = 0;
  float clickTimer = 0;
  MButtonState buttonState = MButtonState::None;
  UIActionList OnClickEvent;
  UIActionList OnPressEvent;

  void SetText(const std::string& text, std::optional<engine::Color> color = std::nullopt);
  void SetBackgroundColor(engine::Color color);
  void SetInteractable(bool enable);
  void Enable(bool enable);
  void OnClickSet(UIAction handler) { OnClickEvent.Set(std::move(handler)); }
  void OnClickAdd(UIAction handler) { OnClickEvent.Add(std::move(handler)); }
  void OnClickRemove(const UIAction& handler) { OnClickEvent.Remove(handler); }
  void OnPressSet(UIAction handler) { OnPressEvent.Set(std::move(handler)); }

  void OnPointerClick(engine::ui::PointerEventData& e) override;
  void OnPointerDown(engine::ui::PointerEventData& e) override;
  void OnPointerUp(engine::ui::PointerEventData& e) override;
  // Sliding off changes nothing: the press lasts until OnPointerUp or SetInteractable(false).
  void OnPointerExit(engine::ui::PointerEventData&) override {}

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool HasBit(MButtonType bit) const { return (static_cast<int>(buttonType) & static_cast<int>(bit)) != 0; }
  void Tint(engine::Color tint);
  void RestoreColors();
  void PlaySound();
};
