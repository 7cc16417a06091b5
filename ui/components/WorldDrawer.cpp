/*
 * Spreads a mixed list of values over the panel's sprite renderers and text labels. Init and
 * Refresh both go through Fill, which restarts the running indexes, so each call writes from the
 * first slot again. After Init the root stays inactive until Draw.
 */
#include "ui/components/WorldDrawer.h"

#include <memory>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void WorldDrawer::Init(const std::vector<std::any>& objects) {
  if (faceCamera && !cameraTransform) {
    if (engine::Camera* camera = engine::Camera::main()) cameraTransform = &camera->transform();
  }
  if (rootT) rootT->gameObject().SetActive(false);
  Fill(objects);
}

void WorldDrawer::Refresh(const std::vector<std::any>& objects) { Fill(objects); }

void WorldDrawer::Draw() {
  if (rootT) rootT->gameObject().SetActive(true);
}

void WorldDrawer::Update() {
  if (faceCamera && cameraTransform) transform().SetEulerAngles(cameraTransform->eulerAngles());
}

void WorldDrawer::Fill(const std::vector<std::any>& objects) {
  // Slots that a shorter list does not reach keep what an earlier fill put there.
  spriteArrayCounter = 0;
  textArrayCounter = 0;
  const auto nextRenderer = [this]() -> engine::SpriteRenderer* {
    if (spriteArrayCounter >= static_cast<std::int32_t>(spriteArray.size())) return nullptr;
    // The index moves on even when the slot's reference is empty, so that value is dropped instead
    // of sliding to the next renderer.
    return spriteArray[static_cast<std::size_t>(spriteArrayCounter++)].get();
  };
  for (const std::any& value : objects) {
    if (const auto* sprite = std::any_cast<std::shared_ptr<engine::Sprite>>(&value)) {
      // A null sprite takes no slot, while a colour takes one of its own: {null, spriteA, red}
      // puts spriteA on renderer 0 and red on renderer 1.
      if (!*sprite) continue;
      if (engine::SpriteRenderer* renderer = nextRenderer()) renderer->SetSprite(*sprite);
    } else if (const auto* color = std::any_cast<engine::Color>(&value)) {
      if (engine::SpriteRenderer* renderer = nextRenderer()) renderer->color = *color;
    } else if (const auto* text = std::any_cast<std::string>(&value)) {
      if (textArrayCounter >= static_cast<std::int32_t>(textArray.size())) continue;
      if (engine::WorldText* label = textArray[static_cast<std::size_t>(textArrayCounter++)].get()) label->text = *text;
    }
  }
}
