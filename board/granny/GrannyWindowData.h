#pragma once

#include "engine/scene/Object.h"
#include "ui/UIScreen.h"

class MapTile_Granny;

// The granny window's data: the tile it was opened for.
struct GrannyWindowData : WindowData {
  engine::Ref<MapTile_Granny> granny;
};
