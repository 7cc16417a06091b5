#pragma once

#include "engine/scene/Object.h"

class Furniture;

// One row of the home's furniture list, as the HUD's furniture drawer draws it.
class IFurnitureListRow {
 public:
  static constexpr const char* TemplateName = "FurnitureDrawer";

  virtual ~IFurnitureListRow() = default;
  virtual void Draw(engine::Ref<Furniture> furniture) = 0;
};
