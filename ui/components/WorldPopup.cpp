/*
 * Runs a pooled popup from its template to its return. OnPop finds the camera, Show fills the
 * parts and starts Animate, and Animate moves, scales and tints the popup frame by frame until it
 * calls Push. The handle in animation_ ties these together: Show and OnPush both stop a running
 * routine through it, so at most one drives the popup. MakeTemplate builds the object and its
 * curves in code.
 */
#include "ui/components/WorldPopup.h"

#include "engine/Time.h"
#include "engine/camera/Camera.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Waits.h"

void WorldPopup::Awake() {
  // The colours set on the parts serve as the tint base until the first Show replaces them with
  // the colour from its data.
  if (textMeshPro) startTextColor = textMeshPro->color;
  if (image) startImageColor = image->color;
  if (!_transform) _transform = &transform();
}

void WorldPopup::OnPop() {
  // An empty camera reference is looked up again on each pop, so a popup first taken while no main
  // camera existed can still find one later.
  if (faceCamera && !cameraObject) {
    if (engine::Camera* camera = engine::Camera::main()) {
      cameraObject = camera;
      cameraTransform = &camera->transform();
    }
  }
  if (!_transform) _transform = &transform();
  PoolObject::OnPop();
}

void WorldPopup::OnPush() {
  // A popup pushed back in the middle of a show must not keep animating, or the old routine would
  // go on to call Push a second time.
  if (animation_.IsRunning()) StopRoutine(animation_);
  animation_ = {};
  PoolObject::OnPush();
}

void WorldPopup::Show(const PopupData& data) {
  if (animation_.IsRunning()) StopRoutine(animation_);
  animation_ = {};
  gameObject().SetActive(true);
  if (textMeshPro) {
    // The same colour becomes the base that Animate multiplies by the gradient, so a reused popup
    // does not carry over the previous show's colour.
    textMeshPro->color = startTextColor = data.color;
    if (data.text) textMeshPro->text = *data.text;
    textMeshPro->gameObject().SetActive(data.text.has_value());
  }
  if (image) {
    image->color = startImageColor = data.color;
    if (data.sprite) image->SetSprite(data.sprite);
    image->gameObject().SetActive(data.sprite != nullptr);
  }
  animation_ = StartRoutine(Animate(data.position));
}

engine::Routine WorldPopup::Animate(engine::Vector3 start) {
  if (!_transform) _transform = &transform();
  const engine::Vector3 endScale = engine::Vector3::one() * scaleTo;
  // Only Y changes: a start of (2, 0, 3) with moveTo 1.2 ends at (2, 1.2, 3).
  const engine::Vector3 end = start + engine::Vector3{0, 1, 0} * moveTo;
  float t = 0;
  while (true) {
    // The last pose stays drawn for one frame before the popup goes back.
    if (t >= duration) {
      Push();
      co_return;
    }
    t += engine::Time::deltaTime();
    // Time is added before the pose is computed, so the first pose is already one frame in and k
    // can pass 1 on the last: t = 1.26 with a duration of 1.2 gives 1.05. A duration of zero never
    // gets here, because the check above pushes the popup first.
    const float k = duration > 0 ? t / duration : 1.0f;
    // Clamping the curve's result keeps an overshooting curve from scaling beyond scaleTo or, on
    // the next line, moving beyond the end point.
    _transform->SetLocalScale(endScale * engine::Mathf::Clamp01(scaleCurve.Evaluate(k)));
    _transform->SetLocalPosition(start + (end - start) * engine::Mathf::Clamp01(positionCurve.Evaluate(k)));
    if (faceCamera && cameraTransform) _transform->SetEulerAngles(cameraTransform->eulerAngles());
    const engine::Color tint = gradient.Evaluate(k);
    // The tint multiplies the stored base and not the current colour; otherwise each frame would
    // darken or fade the result of the one before.
    if (textMeshPro) textMeshPro->color = startTextColor * tint;
    if (image) image->color = startImageColor * tint;
    co_await engine::NextFrame();
  }
}

WorldPopup& WorldPopup::MakeTemplate(engine::Transform& holder, const std::string& subtype,
                                     std::int32_t initialSpawnCount) {
  auto& root = engine::GameObject::Create("WorldPopup_" + subtype, &holder);
  auto& popup = root.AddComponent<WorldPopup>();
  popup.poolObjectSubtype = subtype;
  popup.initialSpawnCount = initialSpawnCount;
  popup.duration = 1.2f;
  popup.moveTo = 1.2f;
  popup.scaleTo = 1;
  // Pops up quickly, then drifts; fades over the last third.
  popup.scaleCurve = engine::AnimationCurve({{0, 0.2f}, {0.12f, 1}, {1, 1}});
  popup.positionCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  // With the duration of 1.2 seconds, alpha stays at 1 until 0.65 * 1.2 = 0.78 seconds and then
  // falls to 0 at the end.
  popup.gradient.SetKeys({{engine::Color::white(), 0}, {engine::Color::white(), 1}},
                         {{1, 0}, {1, 0.65f}, {0, 1}});

  // The text stands over the far half of the point (the top of the screen), clear of the tile's letter.
  // letter.
  auto& label = engine::GameObject::Create("Text", &root.transform());
  label.transform().SetLocalPosition({0, 0.1f, 0.3f});
  auto& text = label.AddComponent<engine::WorldText>();
  text.characterSize = 0.45f;
  text.sortingOrder = 20;
  popup.textMeshPro = &text;

  auto& icon = engine::GameObject::Create("Icon", &root.transform());
  icon.transform().SetLocalPosition({0, 0.1f, 0.75f});
  icon.transform().SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));
  icon.transform().SetLocalScale({0.4f, 0.4f, 0.4f});
  auto& sprite = icon.AddComponent<engine::SpriteRenderer>();
  sprite.sortingOrder = 20;
  popup.image = &sprite;
  // The icon starts hidden, and Show turns it on when the data brings a sprite.
  icon.SetActive(false);
  return popup;
}
