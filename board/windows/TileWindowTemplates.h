#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

class BoxWithTextButton;
class MButton_Click;
class ObservedButton;
class StatDrawerBase;
class StatDrawerUpgradable_Int;
namespace engine {
class RectTransform;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// The parts the tile windows' templates share: a dimmed background that closes the window, a card with a
// close cross, labelled buttons, stat rows and the plain row templates.
namespace tile_window_templates {

inline constexpr engine::Color kCard{0.96f, 0.93f, 0.86f, 1};
inline constexpr engine::Color kInk{0.14f, 0.12f, 0.1f, 1};
inline constexpr engine::Color kRub{0.29f, 0.47f, 0.66f, 1};
inline constexpr engine::Color kClaim{0.62f, 0.2f, 0.2f, 1};
inline constexpr engine::Color kUpgrade{0.34f, 0.6f, 0.32f, 1};

// A label in the windows' ink.
engine::ui::Text& Label(const std::string& name, engine::Transform& parent, engine::Vector2 anchorMin,
                        engine::Vector2 anchorMax, engine::Vector2 position, engine::Vector2 size, float fontSize);
// A translated text of the shipped terms; the key itself when none is bound.
std::string Term(const char* key);
// Makes `text` show the term in the player's language, following language changes.
void Localize(engine::ui::Text& text, const char* term);

// The closed window's root and content; `content` is what opening shows.
struct Frame {
  engine::RectTransform* root;
  engine::RectTransform* content;
  engine::RectTransform* card;
  engine::ui::Image* background;
  ObservedButton* backgroundButton;
  MButton_Click* closeButton;
  ObservedButton* closeObserved;
  engine::ui::Text* devId;
};
// Builds the frame under `layer`, left inactive until the window's component is added and filled.
Frame BuildFrame(const std::string& name, engine::Transform& layer, engine::Vector2 cardSize);

// A face with two labels over each other; it carries an observed button on the same object. With
// `captionTerm` the upper label shows that term in the player's language and the window writes the lower one
// (a price or a power) as the button's text; without it the window writes both (action and price).
struct MadeButton {
  MButton_Click* button;
  ObservedButton* observed;
  engine::ui::Text* caption;
};
MadeButton ActionButton(const std::string& name, engine::Transform& parent, engine::Vector2 position,
                        engine::Vector2 size, engine::Color face, const char* captionTerm = nullptr);

// A column that lays out the rows put under it.
engine::RectTransform& StatsColumn(const std::string& name, engine::Transform& parent, float y);
// The inactive plain row templates: an integer row and a currency row.
void PlainRowTemplates(engine::Transform& parent, std::vector<engine::Ref<StatDrawerBase>>& out);
// A fixed upgradable row: name, value, and an upgrade button with its price.
StatDrawerUpgradable_Int& UpgradableRow(const std::string& name, engine::Transform& parent, float y);

}  // namespace tile_window_templates
