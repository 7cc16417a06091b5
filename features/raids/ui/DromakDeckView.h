#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "characters/DromakCard.h"
#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// One unit's card in the strip: name, health bar, dead overlay, selection mark, revive button and the
// testers' info button.
class DromakDeckCardView : public engine::Component {
 public:
  std::int32_t id = 0;
  engine::Ref<engine::ui::Text> nameText;
  engine::Ref<engine::ui::Image> healthBar;
  engine::Ref<engine::GameObject> deadOverlay;
  engine::Ref<engine::GameObject> selectionMark;
  engine::Ref<engine::ui::Button> cardButton;
  engine::Ref<engine::ui::Button> reviveButton;
  engine::Ref<engine::ui::Button> infoButton;
};

// The before-fight screen's strip of raid unit cards.
class DromakDeckView : public engine::Component {
 public:
  using Query = std::function<bool(std::int32_t)>;
  using HealthQuery = std::function<float(std::int32_t)>;

  engine::Ref<engine::Transform> cardsRoot;
  engine::Event<std::int32_t> OnDromakCardClicked;
  engine::Event<std::int32_t> OnReviveButtonClicked;
  engine::Event<std::int32_t> OnDromakInfoClicked;

  // Clears the strip and draws one card per unit in the cards' sort order.
  virtual void Setup(const std::vector<DromakCard>& units, std::int32_t selectedCount, Query isAlive,
                     Query isSelected, HealthQuery getHealth);
  // Redraws the unit's card with that health: bar, dead overlay and selection mark.
  virtual void SetDromakHealth(std::int32_t id, float health);
  virtual void PlayHealAnimation(std::int32_t id);
  virtual void SetDromakSelected(std::int32_t id, bool selected);

  // The drawn card of a unit; none when it has none.
  engine::Ref<DromakDeckCardView> CardOf(std::int32_t id) const;

 private:
  void Redraw(DromakDeckCardView& card, float health);
  DromakDeckCardView& MakeCard(const DromakCard& unit);

  Query _isAlive;
  Query _isSelected;
  std::map<std::int32_t, engine::Ref<DromakDeckCardView>> _cards;
};
