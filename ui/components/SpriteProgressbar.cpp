#include "ui/components/SpriteProgressbar.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void SpriteProgressbar::Init() {
  // Without its fill the bar stays to be set up, so a template that assigns the fill after creation is
  // measured on first use.
  if (hasInit || !fillRend) return;
  startFillBounds = fillRend->bounds();
  if (faceCamera) {
    if (engine::Camera* camera = engine::Camera::main()) cameraTransform = &camera->transform();
  }
  hasInit = true;
}

void SpriteProgressbar::SetValue(float value) {
  if (!hasInit) Init();
  const float a = std::clamp(1 - value, 0.01f, 0.99f);
  if (!gameObject().activeInHierarchy() || !bgT) return;
  const float s = bgT->lossyScale().x;
  if (s == 0) return;
  const float w = 2 * startFillBounds.extents.x;
  if (fillT) fillT->SetLocalPosition({-a * w / (2 * s), 0, 0});
  if (fillRend) fillRend->SetSize({w * value / s, fillRend->size().y});
  if (faceCamera && cameraTransform) transform().SetEulerAngles(cameraTransform->eulerAngles());
}
