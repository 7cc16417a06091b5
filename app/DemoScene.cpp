#include "app/DemoScene.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/Player.h"
#include "engine/Time.h"
#include "engine/camera/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// Lying flat on the board plane (world XZ), facing the camera above.
const Quaternion kFlat = Quaternion::Euler(90, 0, 0);

std::vector<Vector3> RingPoints(int perSide, float halfWidth, float halfDepth) {
  std::vector<Vector3> points;
  const float stepX = 2 * halfWidth / perSide, stepZ = 2 * halfDepth / (perSide + 3);
  for (int i = 0; i < perSide; ++i) points.emplace_back(-halfWidth + i * stepX, 0, -halfDepth);
  for (int i = 0; i < perSide + 3; ++i) points.emplace_back(halfWidth, 0, -halfDepth + i * stepZ);
  for (int i = 0; i < perSide; ++i) points.emplace_back(halfWidth - i * stepX, 0, halfDepth);
  for (int i = 0; i < perSide + 3; ++i) points.emplace_back(-halfWidth, 0, halfDepth - i * stepZ);
  return points;
}

// Walks from tile to tile round the ring.
class Walker : public engine::Component {
 public:
  std::vector<Vector3> path;
  float secondsPerTile = 0.25f;

 protected:
  void Update() override {
    if (path.empty()) return;
    progress_ += engine::Time::deltaTime() / secondsPerTile;
    const auto n = static_cast<float>(path.size());
    progress_ = std::fmod(progress_, n);
    const auto i = static_cast<std::size_t>(progress_);
    const float t = progress_ - static_cast<float>(i);
    const Vector3 a = path[i], b = path[(i + 1) % path.size()];
    // A hop between tiles.
    transform().SetPosition(Vector3::LerpUnclamped(a, b, t) +
                            Vector3(0, 0.3f + 0.3f * std::sin(t * 3.14159f), 0));
  }

 private:
  float progress_ = 0;
};

class Spinner : public engine::Component {
 public:
  float degreesPerSecond = 45;

 protected:
  void Update() override {
    transform().Rotate({0, degreesPerSecond * engine::Time::deltaTime(), 0}, engine::Space::World);
  }
};

GameObject& FlatSprite(const std::string& name, const std::string& sprite, Vector3 at,
                       engine::Transform* parent, float scale = 1, int order = 0) {
  GameObject& go = GameObject::Create(name, parent);
  go.transform().SetPosition(at);
  go.transform().SetRotation(kFlat);
  go.transform().SetLocalScale({scale, scale, scale});
  auto& renderer = go.AddComponent<engine::SpriteRenderer>();
  renderer.SetSprite(engine::Sprites::Get(sprite));
  renderer.sortingOrder = order;
  return go;
}

namespace ui = engine::ui;
using engine::RectTransform;
using engine::Vector2;

RectTransform& UiNode(const std::string& name, engine::Transform& parent, Vector2 anchorMin,
                      Vector2 anchorMax, Vector2 pos, Vector2 size) {
  auto& rt = *GameObject::CreateUI(name, &parent).rectTransform();
  rt.SetAnchorMin(anchorMin);
  rt.SetAnchorMax(anchorMax);
  rt.SetAnchoredPosition(pos);
  rt.SetSizeDelta(size);
  return rt;
}

// A label filling its parent.
ui::Text& Label(engine::Transform& parent, const std::string& text, float size, ui::TextAlignment align) {
  auto& rt = UiNode("Text", parent, {0, 0}, {1, 1}, {}, {});
  auto& label = rt.gameObject().AddComponent<ui::Text>();
  label.SetFontSize(size);
  label.alignment = align;
  label.margin = {16, 0, 16, 0};
  label.raycastTarget = false;
  label.SetText(text);
  return label;
}

ui::Button& MakeButton(engine::Transform& parent, const std::string& caption, engine::Color color) {
  auto& rt = UiNode(caption, parent, {0, 1}, {0, 1}, {}, {200, 96});
  auto& image = rt.gameObject().AddComponent<ui::Image>();
  image.SetColor(color);
  auto& button = rt.gameObject().AddComponent<ui::Button>();
  Label(rt, "<b>" + caption + "</b>", 36, ui::TextAlignment::Center);
  return button;
}

// The UI layer: a header with rich text, a scrolling list under a mask, a row of buttons, a slider and a
// pulsing button, on a canvas scaled from 1080×1920.
void BuildUi() {
  auto& events = GameObject::Create("EventSystem").AddComponent<ui::EventSystem>();
  // A desktop mouse hovers; touch screens (and headless runs) have no hover.
  const auto* backend = engine::Player::Current() ? engine::Player::Current()->Backend() : nullptr;
  events.hoverWithoutPress = backend && !backend->IsHeadless();
  auto& canvasObject = GameObject::CreateUI("UI Canvas");
  canvasObject.AddComponent<ui::Canvas>();
  auto& scaler = canvasObject.AddComponent<ui::CanvasScaler>();
  scaler.uiScaleMode = ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {1080, 1920};
  engine::Transform& root = canvasObject.transform();

  auto& header = UiNode("Header", root, {0, 1}, {1, 1}, {0, -60}, {0, 120});
  header.gameObject().AddComponent<ui::Image>().SetColor({0.08f, 0.09f, 0.12f, 0.86f});
  Label(header,
        "<b>Scn_Game</b>  <color=#FFD54F>золото →</color> <sprite name=coin> 1 250  "
        "<s color=#FF5252>99</s> <u>link</u>",
        40, ui::TextAlignment::Left);

  // The scroll list, lower half of the screen.
  auto& view = UiNode("Scroll View", root, {0, 0}, {1, 0}, {0, 560}, {-80, 560});
  view.gameObject().AddComponent<ui::Image>().SetColor({0.05f, 0.06f, 0.08f, 0.8f});
  view.gameObject().AddComponent<ui::RectMask2D>();
  auto& scroll = view.gameObject().AddComponent<ui::ScrollRect>();
  auto& content = UiNode("Content", view, {0, 1}, {1, 1}, {}, {0, 0});
  content.SetPivot({0.5f, 1});
  auto& column = content.gameObject().AddComponent<ui::VerticalLayoutGroup>();
  column.padding = {16, 16, 16, 16};
  column.spacing = 10;
  column.childForceExpandHeight = false;
  content.gameObject().AddComponent<ui::ContentSizeFitter>().verticalFit =
      ui::ContentSizeFitter::FitMode::PreferredSize;
  scroll.content = &content;
  scroll.horizontal = false;
  const char* names[] = {"Fountain", "Grove", "Chest", "Well", "House", "Coin", "Tile", "Hero"};
  for (int i = 0; i < 16; ++i) {
    auto& row = UiNode("Row " + std::to_string(i), content, {0, 1}, {0, 1}, {}, {100, 80});
    row.gameObject().AddComponent<ui::Image>().SetColor(i % 2 ? engine::Color{0.2f, 0.26f, 0.34f, 1}
                                                              : engine::Color{0.16f, 0.2f, 0.27f, 1});
    row.gameObject().AddComponent<ui::LayoutElement>().preferredHeightValue = 80;
    Label(row,
          std::to_string(i + 1) + ".  " + names[i % 8] + "  <color=#8BC34A>+" + std::to_string(10 * (i + 1)) +
              "</color>  <size=70%><i>item</i></size>",
          34, ui::TextAlignment::Left);
  }
  scroll.SetVerticalNormalizedPosition(1);

  // Buttons in a row, above the list.
  auto& bar = UiNode("Buttons", root, {0, 0}, {1, 0}, {0, 960}, {-80, 110});
  auto& row = bar.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
  row.spacing = 20;
  row.childForceExpandHeight = true;
  auto& status = Label(UiNode("Status", root, {0, 0}, {1, 0}, {0, 1070}, {-80, 60}), "Tap a button", 34,
                       ui::TextAlignment::Center);
  engine::Ref<ui::Text> statusRef(&status);
  const std::pair<const char*, engine::Color> buttons[] = {
      {"Play", {0.2f, 0.6f, 0.3f, 1}}, {"Shop", {0.2f, 0.45f, 0.8f, 1}}, {"Quit", {0.75f, 0.3f, 0.25f, 1}}};
  for (const auto& [caption, color] : buttons) {
    auto& button = MakeButton(bar, caption, color);
    std::string name = caption;
    button.onClick.AddListener([statusRef, name] {
      if (statusRef) statusRef->SetText("Clicked <b>" + name + "</b>");
    });
    if (name == "Play")
      engine::tween::DOScale(button.transform(), 1.08f, 0.6f)
          ->SetLoops(-1, engine::tween::LoopType::Yoyo)
          .SetEase(engine::tween::Ease::InOutQuad);
  }

  // A slider with its fill, under the list.
  auto& sliderRect = UiNode("Slider", root, {0, 0}, {1, 0}, {0, 200}, {-160, 36});
  sliderRect.gameObject().AddComponent<ui::Image>().SetColor({0.1f, 0.1f, 0.12f, 1});
  auto& fill = UiNode("Fill", sliderRect, {0, 0}, {0.5f, 1}, {}, {});
  fill.gameObject().AddComponent<ui::Image>().SetColor({1, 0.75f, 0.2f, 1});
  auto& slider = sliderRect.gameObject().AddComponent<ui::Slider>();
  slider.fillRect = &fill;
  slider.SetValue(0.65f);
}

}  // namespace

void BuildDemoContent(engine::Scene) {
  GameObject& cameraObject = GameObject::Create("Main Camera");
  cameraObject.tag = engine::Camera::kMainCameraTag;
  cameraObject.transform().SetPosition({0, 20, 0});
  cameraObject.transform().SetRotation(kFlat);
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 8;
  camera.backgroundColor = {0.16f, 0.22f, 0.18f, 1};

  // The board: a ring of tiles, start tile in the corner, water on one side.
  GameObject& board = GameObject::Create("Board");
  const auto ring = RingPoints(6, 3.6f, 5.4f);
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const char* kind = i == 0                 ? "tile_start"
                       : (i >= 14 && i <= 17) ? "tile_water"
                       : (i % 5 == 3)         ? "tile_sand"
                                              : "tile_grass";
    auto& tile = FlatSprite("tile " + std::to_string(i), kind, ring[i], &board.transform(), 1.55f);
    static_cast<void>(tile);
  }

  // A grove inside the ring: a few hundred sprites in a deterministic scatter.
  GameObject& grove = GameObject::Create("Grove");
  std::uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  for (int i = 0; i < 300; ++i) {
    const Vector3 at{-2.4f + 4.8f * next(), -0.1f, -4.2f + 8.4f * next()};
    FlatSprite("tree " + std::to_string(i), "tree", at, &grove.transform(), 0.35f + 0.3f * next(), 1);
  }

  // Placeholder art: names without images draw as labelled shapes.
  const char* props[] = {"chest", "coin", "house", "well"};
  for (int i = 0; i < 4; ++i) FlatSprite(props[i], props[i], {-1.8f + 1.2f * i, 0, 0.6f}, nullptr, 0.9f, 3);

  // Meshes without a model draw as placeholder boxes.
  for (int i = 0; i < 3; ++i) {
    GameObject& box = GameObject::Create("crate " + std::to_string(i));
    box.transform().SetPosition({-1.2f + 1.2f * i, 0.5f, -2.2f});
    box.transform().SetRotation(Quaternion::Euler(35, 30.0f * i, 20));
    box.transform().SetLocalScale({0.8f, 0.8f, 0.8f});
    box.AddComponent<engine::MeshRenderer>().sortingOrder = 2;
    box.AddComponent<Spinner>().degreesPerSecond = 30.0f + 20 * i;
  }

  GameObject& hero = FlatSprite("Hero", "hero", ring[0] + Vector3(0, 0.3f, 0), nullptr, 1.1f, 5);
  hero.AddComponent<Walker>().path = ring;

  GameObject& fountain = GameObject::Create("Fountain");
  fountain.transform().SetPosition({0, 1, 2.8f});
  fountain.transform().SetRotation(Quaternion::Euler(-90, 0, 0));
  auto& particles = fountain.AddComponent<engine::ParticleSystem>();
  particles.main.startSpeed = 2.5f;
  particles.main.startLifetime = 1.2f;
  particles.main.startSize = 0.12f;
  particles.main.startColor = {0.6f, 0.85f, 1, 1};
  particles.main.spreadAngle = 35;
  particles.emission.rateOverTime = 60;
  particles.sortingOrder = 6;
  particles.Simulate(0.8f);

  GameObject& label = GameObject::Create("Title");
  label.transform().SetPosition({0, 1, 4.2f});
  auto& text = label.AddComponent<engine::WorldText>();
  text.text = "<b>DROMAK</b>";
  text.characterSize = 0.6f;
  text.sortingOrder = 10;
  text.color = {1, 0.95f, 0.7f, 1};

  BuildUi();
}

}  // namespace app
