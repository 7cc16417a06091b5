#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
class MButton_Click;

// The sign-in screens' shared look: a dimmed screen under a rimmed card with a bold title, and its buttons.
namespace signin_card {

inline const engine::Color kInk{0.12f, 0.12f, 0.15f, 1};
inline const engine::Color kConfirm{0.3f, 0.74f, 0.36f, 1};

struct Card {
  engine::RectTransform* content = nullptr;  // the screen's content root, hidden until shown
  engine::RectTransform* face = nullptr;     // the card's inner face, where the screen lays its parts
};

// On `root`, a screen canvas at `sortingOrder`; its hidden content dims the screen (taking the taps meant for
// what lies under it) and holds a card of `size` titled by `titleTerm`.
Card Make(engine::GameObject& root, int sortingOrder, engine::Vector2 size, const char* titleTerm);

// A button of the card's bottom row, at `position` from the bottom centre, labelled by `term`.
MButton_Click& Button(const std::string& name, engine::RectTransform& face, engine::Vector2 position,
                      engine::Color color, const char* term);

}  // namespace signin_card
