#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/math/Color.h"
#include "engine/rx/Observable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine::ui {

// Listeners run in registration order; changes during a run apply from the next run.
template <typename... Args>
class UiEvent {
 public:
  SubscriptionToken AddListener(std::function<void(Args...)> fn) { return event_.Subscribe(std::move(fn)); }
  void RemoveListener(SubscriptionToken token) { event_.Unsubscribe(token); }
  void RemoveAllListeners() { event_.Clear(); }
  void Invoke(Args... args) { event_.Raise(args...); }
  std::size_t listenerCount() const { return event_.SubscriberCount(); }

 private:
  Event<Args...> event_;
};

// Something pressable: normal, pressed and disabled looks by tinting the target graphic's renderer colour.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap };
  struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.961f, 0.961f, 0.961f, 1};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
  };
  // Highlighted: the pointer is over it (a mouse; a touch leaves it at release).
  enum class State { Normal, Pressed, Disabled, Highlighted };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // Own flag and every canvas group above.
  bool IsInteractable() const;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;
  State currentState() const;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

 protected:
  void Awake() override;
  void Update() override;
  bool pressed_ = false;
  bool hovered_ = false;

 private:
  bool interactable_ = true;
};

class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<> onClick;
  rx::Observable<rx::Unit> OnClickAsObservable();
  void OnPointerClick(PointerEventData& e) override;
};

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  Ref<Graphic> graphic;
  UiEvent<bool> onValueChanged;
  void OnPointerClick(PointerEventData& e) override;

 private:
  void Apply();
  bool isOn_ = true;
};

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  Direction direction = Direction::LeftToRight;
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void SetMinValue(float v);
  void SetMaxValue(float v);
  bool wholeNumbers() const { return whole_; }
  void SetWholeNumbers(bool on);
  float value() const { return value_; }
  // Clamps to [min, max], rounds half to even with whole numbers; notifies only on change.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float v);
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  UiEvent<float> onValueChanged;

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override { static_cast<void>(e); }

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  void FromPointer(Vector2 screen);
  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
};

// A handle sliding along its track: value 0..1 is the handle's position, size its share of the track;
// with numberOfSteps > 1 the value snaps to that many evenly spaced positions.
class Scrollbar : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  Direction direction = Direction::LeftToRight;
  float value() const { return value_; }
  // Clamps, snaps to the steps and notifies only on change.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float size() const { return size_; }
  void SetSize(float v);
  int numberOfSteps() const { return steps_; }
  void SetNumberOfSteps(int n);
  // Placed inside its parent (the track) by anchors.
  Ref<RectTransform> handleRect;
  UiEvent<float> onValueChanged;

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override { static_cast<void>(e); }

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  // Pointer along the track, 0..1 from its start.
  bool TrackPosition(Vector2 screen, float& t) const;
  float value_ = 0, size_ = 0.2f;
  int steps_ = 0;
  // Where in the handle it was grabbed (share of the track), so a drag does not make it jump.
  float grab_ = 0;
};

// A static drop-down list: options, the chosen index and its caption; no pop-up list.
class Dropdown : public Selectable {
 public:
  struct OptionData {
    std::string text;
  };
  std::vector<OptionData> options;
  Ref<Text> captionText;
  int value() const { return value_; }
  // Clamps to the options; notifies only on change.
  void SetValue(int v);
  void SetValueWithoutNotify(int v);
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  void RefreshShownValue();
  UiEvent<int> onValueChanged;

 private:
  void Set(int v, bool notify);
  int value_ = 0;
};

// Drags content inside a viewport, with clamped or elastic bounds and inertia (late-update physics on the
// unscaled delta).
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 1;
  Vector2 velocity;
  UiEvent<Vector2> onValueChanged;

  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 v);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float v);
  void StopMovement() { velocity = {}; }
  // Linked both ways: the bar follows the content, moving the bar scrolls the content.
  Scrollbar* horizontalScrollbar() const { return horizontalScrollbar_.get(); }
  Scrollbar* verticalScrollbar() const { return verticalScrollbar_.get(); }
  void SetHorizontalScrollbar(Scrollbar* bar);
  void SetVerticalScrollbar(Scrollbar* bar);
  void SetHorizontalNormalizedPosition(float v);
  bool dragging() const { return dragging_; }

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;

 protected:
  void LateUpdate() override;
  RectTransform& ViewRect() const;
  // Content bounds in the viewport's local space, and the view's own rect.
  void Bounds(Rect& view, Rect& contentBounds) const;
  Vector2 OffsetFromBounds(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 p);
  static float RubberDelta(float overStretching, float viewSize);
  void UpdateScrollbars();
  void OnDestroy() override;

 private:
  void Link(Ref<Scrollbar>& slot, SubscriptionToken& token, Scrollbar* bar, int axis);
  Ref<Scrollbar> horizontalScrollbar_, verticalScrollbar_;
  SubscriptionToken horizontalToken_{}, verticalToken_{};
  bool updatingBars_ = false;
  bool dragging_ = false;
  Vector2 pointerStartLocal_;
  Vector2 contentStart_;
  Vector2 prevPosition_;
  bool hasPrev_ = false;
};

// A single-line text entry: tap focuses it; typed text (Input's text of the frame), Backspace and Enter.
class InputField : public Selectable, public IPointerClickHandler {
 public:
  enum class ContentType { Standard, Password };
  const std::string& text() const { return text_; }
  void SetText(std::string value);
  void SetTextWithoutNotify(std::string value);
  int characterLimit = 0;
  ContentType contentType = ContentType::Standard;
  bool readOnly = false;
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  // Returns the character to insert, 0 to reject.
  std::function<char32_t(const std::string&, int, char32_t)> onValidateInput;
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();
  void OnPointerClick(PointerEventData& e) override;

 protected:
  void Update() override;

 private:
  void Refresh();
  std::string text_;
  bool focused_ = false;
  bool focusedThisFrame_ = false;
};

}  // namespace engine::ui
