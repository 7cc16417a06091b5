#pragma once

#include <memory>
#include <string>

#include "engine/json/JsonFwd.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

namespace engine {
class Sprite;
}

// The skin asset of a character: its visual id, model template and portrait. Delivered as a content data
// asset:
//
//   {"VisualId": "skin_3", "modelTemplate": "DromakModel_Placeholder", "tint": [0.374, 0.584, 0.36],
//    "Icon": "portrait_skin_3", "_flipPortraitX": false}
//
// "tint", when given, is the colour (red, green, blue from 0 to 1) the model's body parts are drawn in.
class DromakSO : public engine::Object {
 public:
  DromakSO() : Object("DromakSO") {}
  DromakSO(std::string visualId, engine::Template model, std::shared_ptr<engine::Sprite> icon,
           bool flipPortraitX = false)
      : Object("DromakSO"),
        VisualId(std::move(visualId)),
        Model(std::move(model)),
        Icon(std::move(icon)),
        FlipPortraitX(flipPortraitX) {}

  std::string VisualId;
  engine::Template Model;
  std::shared_ptr<engine::Sprite> Icon;
  // Mirror the portrait horizontally.
  bool FlipPortraitX = false;

  // Throws InvalidData on content that is no skin, or names a model template that is not registered.
  static std::shared_ptr<engine::Object> Read(const engine::Json& content);
};

using DromakSORef = std::shared_ptr<const DromakSO>;
