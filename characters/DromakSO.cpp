/*
 * Reads a skin asset from JSON, checking the types of the fields it uses and throwing InvalidData
 * on a wrong one. The named model template is looked up among the registered ones and, if a tint
 * is given, wrapped in a second template that builds the model and then fills in coloured meshes.
 * The colouring therefore happens each time the template is built, not while the asset is read.
 */
#include "characters/DromakSO.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "characters/model/DromakBodypartRenderer.h"
#include "engine/Exception.h"
#include "engine/json/Json.h"
#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace {

// An explicit null counts the same as an absent key, so optional fields may be written either way.
const engine::Json* Member(const engine::Json& content, const char* key) {
  const engine::Json* value = engine::json::Find(content, key);
  return value && !value->is_null() ? value : nullptr;
}

// An absent text comes back empty, which Read takes as not given; a value of another type throws.
std::string Text(const engine::Json& content, const char* key) {
  const engine::Json* value = Member(content, key);
  if (!value) return {};
  if (!value->is_string()) throw engine::InvalidData(fmt::format("\"{}\" is not a text", key));
  return value->get<std::string>();
}

std::optional<engine::Color> Tint(const engine::Json& content) {
  const engine::Json* value = Member(content, "tint");
  if (!value) return std::nullopt;
  if (!value->is_array() || value->size() != 3 ||
      !std::all_of(value->begin(), value->end(), [](const engine::Json& c) { return c.is_number(); }))
    throw engine::InvalidData("\"tint\" is a list of three channel values from 0 to 1");
  return engine::Color((*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>(), 1.0f);
}

// A cube in one colour, so that the body part keeps it under any property-block tint (dimming multiplies it).
std::shared_ptr<engine::Mesh> ColouredCube(engine::Color color) {
  std::shared_ptr<engine::Mesh> cube = engine::MakeCubeMesh();
  // One colour per vertex, so both lists have the same length.
  cube->colors.assign(cube->vertices.size(), color);
  return cube;
}

// The model with its body parts drawn in the tint: the torso in the tint itself, the legs darker and the
// head lighter, so that the parts stay apart.
engine::Template Tinted(const engine::Template& model, engine::Color tint) {
  // A red of 0.5 becomes 0.3 on the legs and 0.5 + 0.5 * 0.45 = 0.725 on the head.
  const engine::Color legs(tint.r * 0.6f, tint.g * 0.6f, tint.b * 0.6f, 1.0f);
  const engine::Color head = engine::Color::Lerp(tint, engine::Color::white(), 0.45f);
  auto meshes = std::make_shared<std::vector<std::pair<DromakBodypartType, std::shared_ptr<engine::Mesh>>>>();
  meshes->emplace_back(DromakBodypartType::Legs, ColouredCube(legs));
  meshes->emplace_back(DromakBodypartType::Head, ColouredCube(head));
  const std::shared_ptr<engine::Mesh> body = ColouredCube(tint);
  // The lambda holds the meshes by shared pointer, so all models built from this template share
  // the same three cubes.
  return engine::Template(model.name(), [model, meshes, body](engine::GameObject& root) {
    model.Build(root);
    for (DromakBodypartRenderer* part : root.GetComponentsInChildren<DromakBodypartRenderer>(true)) {
      auto* renderer = part->GetComponent<engine::SkinnedMeshRenderer>();
      // A part that already has a mesh keeps it; only parts without one get a cube.
      if (!renderer || renderer->sharedMesh) continue;
      // The torso cube is the default for each part type, and the loop below replaces it for legs
      // and head.
      renderer->sharedMesh = body;
      for (const auto& [type, mesh] : *meshes)
        if (type == part->type) renderer->sharedMesh = mesh;
    }
  });
}

}  // namespace

std::shared_ptr<engine::Object> DromakSO::Read(const engine::Json& content) {
  if (!content.is_object()) throw engine::InvalidData("a skin is an object");
  auto skin = std::make_shared<DromakSO>();
  skin->VisualId = Text(content, "VisualId");
  if (!skin->VisualId.empty()) skin->SetName(skin->VisualId);
  const std::string model = Text(content, "modelTemplate");
  if (!model.empty()) {
    skin->Model = engine::Templates::Find(model);
    if (!skin->Model.IsValid())
      throw engine::InvalidData(fmt::format("the model template '{}' is not registered", model));
    // Tinted captures a copy of the plain model, so assigning the result back does not make the
    // template refer to itself. The tint is read only when a model is named.
    if (const std::optional<engine::Color> tint = Tint(content)) skin->Model = Tinted(skin->Model, *tint);
  }
  if (const std::string icon = Text(content, "Icon"); !icon.empty()) skin->Icon = engine::Sprites::Get(icon);
  if (const engine::Json* flip = Member(content, "_flipPortraitX")) {
    if (!flip->is_boolean()) throw engine::InvalidData("\"_flipPortraitX\" is true or false");
    skin->FlipPortraitX = flip->get<bool>();
  }
  return skin;
}
