#pragma once

#include <cstdint>
#include <vector>

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
}
class MButton_Click;

// One rank star: its segment objects light one per segment step.
class StarView : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> _segments;

  std::int32_t SegmentCapacity() const { return static_cast<std::int32_t>(_segments.size()); }
  // Activates the first n segment objects and deactivates the rest.
  void Draw(std::int32_t filledSegments);
};

// The row of rank stars: one star per rank above the first, full for every rank reached, the current one
// filled by its segments; an arrow shows that the next step is affordable.
class StarContainerView : public engine::Component {
 public:
  std::vector<engine::Ref<StarView>> _stars;
  engine::Ref<engine::GameObject> _upgradeArrow;
  engine::Ref<MButton_Click> _upgradeButton;

  // Its upgrade button's taps; cleared when the row is destroyed.
  engine::Event<> OnUpgradeClicked;

  StarContainerView() = default;
  // A copy made for an instantiated card (a pooled drawer): the same parts, no listeners.
  StarContainerView(const StarContainerView& other)
      : engine::Component(other),
        _stars(other._stars),
        _upgradeArrow(other._upgradeArrow),
        _upgradeButton(other._upgradeButton) {}
  StarContainerView& operator=(const StarContainerView&) = delete;
  MButton_Click* UpgradeButton() const { return _upgradeButton.get(); }

  void Draw(std::int32_t rank, std::int32_t rankSegment, std::int32_t maxRank, bool canUpgrade);

 protected:
  void Awake() override;
  void OnDestroy() override;
};
