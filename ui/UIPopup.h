#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/Pool.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Gradient.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "engine/task/Routine.h"

namespace engine {
class Sprite;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// The content of a floating popup: a text, a colour, a position and a picture.
struct PopupData {
  std::optional<std::string> text;
  engine::Color color = engine::Color::white();
  engine::Vector3 position{0, 0, 0};
  std::shared_ptr<engine::Sprite> sprite;
};

// A pooled floating popup that rises, grows and fades over `duration` unscaled seconds, then goes back
// to its pool.
class UIPopup : public PoolObject {
 public:
  engine::Ref<engine::ui::Text> text;
  engine::Ref<engine::ui::Image> image;
  float duration = 1;
  // Rise as a fraction of the screen height.
  float moveTo = 0.1f;
  float scaleTo = 1;
  engine::AnimationCurve positionCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve scaleCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::Gradient gradient;
  engine::Ref<engine::Transform> _transform;
  engine::Color startTextColor = engine::Color::white();
  engine::Color startImageColor = engine::Color::white();

  void Show(const PopupData& data);
  // Stops the animation and goes back to the pool at once.
  void ForcePush();
  void OnPop() override;
  void OnPush() override;

 protected:
  void Awake() override;

 private:
  engine::Routine Animate(engine::Vector3 start);
  engine::RoutineHandle animation_;
};
