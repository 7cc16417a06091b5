#include "core/VezaDB.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "economy/currency/GoodInfo.h"
#include "engine/Log.h"
#include "engine/render/Sprite.h"

namespace {

struct NamedColor {
  std::string_view name;
  engine::Color color;
};

// The interface palette; "text_green" and "text_red" match the currency texts' colours.
constexpr NamedColor kColors[] = {
    {"blue", {0.2f, 0.48f, 0.9f, 1}},
    {"green", {0.24f, 0.7f, 0.33f, 1}},
    {"red", {0.86f, 0.26f, 0.24f, 1}},
    {"grey", {0.55f, 0.56f, 0.6f, 1}},
    {"button_grey", {0.62f, 0.63f, 0.66f, 1}},
    {"button_green", {0.3f, 0.74f, 0.36f, 1}},
    {"button_message", {1, 0.78f, 0.25f, 1}},
    {"text_green", {0.2980392f, 0.8509804f, 0.3921569f, 1}},
    {"text_red", {0.9333333f, 0.2666667f, 0.2666667f, 1}},
    {"text_white", {1, 1, 1, 1}},
    {"text_dark", {0.12f, 0.12f, 0.15f, 1}},
    // Rarity colours, by the rarity's lower-case name; the same hues as the rarity placeholder art.
    {"common", {0.588f, 0.588f, 0.588f, 1}},
    {"rare", {0.235f, 0.51f, 0.902f, 1}},
    {"epic", {0.627f, 0.275f, 0.863f, 1}},
    {"legendary", {0.941f, 0.627f, 0.118f, 1}},
    {"boss", {0.784f, 0.157f, 0.157f, 1}},
};

}  // namespace

engine::Color VezaDB::Color(std::string_view name) {
  for (const auto& entry : kColors)
    if (entry.name == name) return entry.color;
  engine::Log::Error("Can't find color '" + std::string(name) + "'");
  return ErrorColor;
}

std::shared_ptr<engine::Sprite> VezaDB::testTransitionSprite() {
  return engine::Sprites::Get("test_transition");
}

std::shared_ptr<engine::Sprite> VezaDB::GetGoodIconSprite(const GoodInfo* good) {
  constexpr int kGoodsIconCount = 13;
  if (!good) {
    engine::Log::Error("VezaDB.GetGoodIconSprite(): Received null GoodInfo object.");
    return nullptr;
  }
  if (good->iconID < 0 || good->iconID >= kGoodsIconCount) {
    engine::Log::Error(fmt::format("{0}.GetGoodIconSprite(): Invalid iconID: {1}. List index out of range. GoodID: {2}",
                                   "VezaDB", good->iconID, good->goodID));
    return nullptr;
  }
  return engine::Sprites::Get("Good_" + std::to_string(good->iconID));
}
