/*
 * Places interface effects in screen pixels: it projects elements to the screen, builds a root
 * overlay canvas and recycles sprite labels. The pool moves each label between two lists: Get
 * reuses a free one or creates it, then marks it active, and Release hides it and puts it back.
 * Both lists hold refs that become empty when a scene destroys its labels, so they are pruned
 * before use.
 */
#include "engine/ui/UiParticles.h"

#include <algorithm>

#include "engine/camera/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

namespace engine::ui {

Vector2 ScreenPositionOf(const Transform& element) {
  const Canvas* canvas = Canvas::FindCanvas(element);
  const Camera* camera = canvas ? canvas->EventCamera() : nullptr;
  return RectTransformUtility::WorldToScreenPoint(camera, element.position());
}

float LargerScreenSide() {
  return static_cast<float>(std::max(Screen::width(), Screen::height()));
}

RectTransform& CreateEffectsLayer(const std::string& name, int sortingOrder) {
  GameObject& go = GameObject::CreateUI(name);
  auto& canvas = go.AddComponent<Canvas>();
  canvas.renderMode = RenderMode::ScreenSpaceOverlay;
  canvas.sortingOrder = sortingOrder;
  return *go.rectTransform();
}

SpriteLabelPool::SpriteLabelPool(RectTransform& container, float size) : container_(container), size_(size) {}

void SpriteLabelPool::Forget(std::vector<Ref<Text>>& list) {
  // Labels destroyed with their scene leave empty refs behind.
  list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<Text>& r) { return !r; }), list.end());
}

Text& SpriteLabelPool::Get(std::string_view spriteName, Vector2 screen) {
  // Must come first: the back of the list is dereferenced below without another check.
  Forget(free_);
  Text* label = nullptr;
  if (!free_.empty()) {
    label = free_.back().get();
    free_.pop_back();
    label->gameObject().SetActive(true);
  } else {
    GameObject& go = GameObject::CreateUI("SpriteLabel", container_.get());
    label = &go.AddComponent<Text>();
    label->raycastTarget = false;
    label->SetFontSize(size_);
    go.rectTransform()->SetSizeDelta({size_, size_});
  }
  label->SetText("<sprite name=\"" + std::string(spriteName) + "\">");
  // A reused label keeps its old place among its siblings, so it is moved last to draw on top.
  label->transform().SetAsLastSibling();
  label->transform().SetPosition({screen.x, screen.y, 0});
  active_.emplace_back(*label);
  return *label;
}

void SpriteLabelPool::Release(Text& label) {
  Forget(active_);
  const auto it =
      std::find_if(active_.begin(), active_.end(), [&](const Ref<Text>& r) { return r.get() == &label; });
  // Searching only the active list stops a second Release from adding the label to free_ twice,
  // which would let two Get calls share it.
  if (it == active_.end()) return;
  active_.erase(it);
  label.gameObject().SetActive(false);
  free_.emplace_back(label);
}

}  // namespace engine::ui
