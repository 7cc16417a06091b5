#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class RectTransform;
namespace ui {
class Text;
}
}  // namespace engine

// One key and value row; a colour of (0, 0, 0, 0) keeps the label's own.
struct PairDrawerArgs {
  std::string KeyText;
  std::string ValueText;
  engine::Color KeyColor{0, 0, 0, 0};
  engine::Color ValueColor{0, 0, 0, 0};
};

class PairDrawer : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> RootT;
  engine::Ref<engine::ui::Text> _keyText;
  engine::Ref<engine::ui::Text> _valueText;

  void Draw(const PairDrawerArgs& args);
};

struct PairListDrawerArgs {
  std::vector<PairDrawerArgs> PairArgsList;
};

// Rows drawn afresh from a list of records, one row template copy each.
class PairListDrawer : public engine::Component {
 public:
  // Its layout is rebuilt at once after drawing.
  engine::Ref<engine::RectTransform> RootT;
  engine::Ref<engine::RectTransform> _containerT;
  engine::Ref<PairDrawer> _pairDrawerPrefab;
  std::vector<engine::Ref<PairDrawer>> _pairDrawers;

  // Destroys the rows shown, then makes one row per record in order.
  void Draw(const PairListDrawerArgs& args);
};
