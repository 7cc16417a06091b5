#pragma once

#include <cstdint>

#include "engine/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class GameObject;
class RectTransform;
namespace ui {
class ScrollRect;
}  // namespace ui
}  // namespace engine

// Sits beside a scroll view and, once the user lets go and the view has all but stopped, glides it to the
// element nearest the view's centre, reporting that element's sibling index; the elements are the direct
// children of `contentT`. A drag stops a pending or running glide where it stands.
class MScrollRect : public engine::Component,
                    public engine::ui::IBeginDragHandler,
                    public engine::ui::IEndDragHandler {
 public:
  enum class Axis : std::int32_t { Horizontal = 0, Vertical = 1 };
  enum class Direction : std::int32_t { TopToBottom = 0, BottomToTop = 1 };

  // Squared speed at or under which a released view starts snapping.
  static constexpr float SnapVelocitySqr = 0.3f;

  engine::Ref<engine::RectTransform> viewT;
  engine::Ref<engine::RectTransform> contentT;
  engine::Ref<engine::RectTransform> scrollbarT;
  bool snap = true;
  // Reciprocal of a glide's duration in seconds.
  float snapSpeed = 10;
  bool scaleUnselected = false;
  float minScale = 1;
  engine::Event<> OnValueChanged;
  engine::Event<std::int32_t> OnSnapped;
  engine::Ref<engine::ui::ScrollRect> scrollRect;
  bool dragging = false;

  void SnapTo(std::int32_t index);
  void SnapToClosest();
  std::int32_t GetSelectedIndex() const;
  // The selected element's object, or null without elements.
  engine::GameObject* GetSelected() const;
  void SetValue(float v);
  void Enable(bool enable);
  void SetDirty();
  // Whether a snap is waiting for its frame or gliding.
  bool snapRoutine() const { return routine_ != Routine::None; }

  void OnBeginDrag(engine::ui::PointerEventData& e) override;
  void OnEndDrag(engine::ui::PointerEventData& e) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  enum class Routine : std::uint8_t { None, Pending, Gliding };

  bool Horizontal() const;
  float Position() const;
  void SetPosition(float v);
  engine::RectTransform* Closest() const;
  float TargetOf(const engine::RectTransform& element) const;
  void StartGlide(const engine::RectTransform& element);
  void Glide();

  Routine routine_ = Routine::None;
  float glideStart_ = 0;
  float glideTarget_ = 0;
  float glideT_ = 0;
  // Where the last snap left the view: a view still standing there does not snap (and report) again.
  bool settled_ = false;
  float settledAt_ = 0;
};
