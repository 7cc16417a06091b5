#pragma once

#include <cstdint>
#include <string>

#include "core/Pool.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Gradient.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "engine/task/Routine.h"
#include "ui/UIPopup.h"

namespace engine {
class Camera;
class SpriteRenderer;
class Transform;
class WorldText;
}  // namespace engine

// A pooled floating popup in the 3D scene (a text and/or an icon) over a point: each show grows it from
// nothing to `scaleTo`, lifts it `moveTo` along Y and tints it by the gradient over `duration` scaled
// seconds, one step per frame, then hands it back to the pool. Start and end are local positions under
// the popup's pool parent, so callers pass world points.
class WorldPopup : public PoolObject {
 public:
  // The pool subtypes: the fee a board tile pays as the hero passes it, and the fighters' popups.
  static constexpr const char* FeeSubtype = "popup_vovurido";
  static constexpr const char* WorldSubtype = "popup_world";

  engine::Ref<engine::WorldText> textMeshPro;
  engine::Ref<engine::SpriteRenderer> image;
  float duration = 1;
  float moveTo = 1;
  float scaleTo = 1;
  engine::AnimationCurve positionCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve scaleCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::Gradient gradient;
  bool faceCamera = false;
  engine::Ref<engine::Transform> cameraTransform;
  engine::Ref<engine::Camera> cameraObject;
  engine::Ref<engine::Transform> _transform;
  engine::Color startTextColor = engine::Color::white();
  engine::Color startImageColor = engine::Color::white();

  // Shows the popup once at `data.position`, restarting a show in progress. No text hides the text part,
  // no sprite the icon part; both parts take `data.color`.
  void Show(const PopupData& data);
  void OnPop() override;
  void OnPush() override;
  bool IsShowing() const { return animation_.IsRunning(); }

  // The board's popup look: a bold text over an icon, under `holder`, with the pool subtype and the number
  // of instances the pool makes ahead of use.
  static WorldPopup& MakeTemplate(engine::Transform& holder, const std::string& subtype,
                                  std::int32_t initialSpawnCount);

 protected:
  void Awake() override;

 private:
  engine::Routine Animate(engine::Vector3 start);
  engine::RoutineHandle animation_;
};
