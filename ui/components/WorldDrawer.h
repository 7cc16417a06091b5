#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SpriteRenderer;
class Transform;
class WorldText;
}  // namespace engine

// A small world-space panel filled from a list of loose values, in order: a sprite
// (`std::shared_ptr<engine::Sprite>`) or a colour (`engine::Color`) goes to the next sprite renderer (the
// two share one running index), a text (`std::string`) to the next text label. Empty values, values of any
// other type and values with no target left are skipped. With `faceCamera` it turns like the main camera
// every frame.
class WorldDrawer : public engine::Component {
 public:
  engine::Ref<engine::Transform> rootT;
  std::vector<engine::Ref<engine::SpriteRenderer>> spriteArray;
  std::vector<engine::Ref<engine::WorldText>> textArray;
  bool faceCamera = false;
  engine::Ref<engine::Transform> cameraTransform;
  std::int32_t spriteArrayCounter = 0;
  std::int32_t textArrayCounter = 0;

  // Hides the panel and fills it.
  void Init(const std::vector<std::any>& objects);
  // Fills it again without hiding it.
  void Refresh(const std::vector<std::any>& objects);
  void Draw();

 protected:
  void Update() override;

 private:
  void Fill(const std::vector<std::any>& objects);
};
