#pragma once

#include <memory>
#include <vector>

#include "economy/presentation/LootSubview.h"
#include "economy/visuals/DromakVisual.h"

class IGoodsController;
namespace engine {
class Transform;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

// The trophy of a won fight in the reward router: one text line per currency of its money that is not 0,
// in the container's order, then one line of its goods with their icon and the count in the short form.
// Every show rebuilds the lines from the line template under the trophy container.
class TrophySubview : public LootSubview<TrophyVisual> {
 public:
  engine::Ref<engine::Transform> _trophyContainer;
  // Kept inactive; each line is a copy of it.
  engine::Ref<engine::ui::Text> _lineTemplate;
  std::vector<engine::Ref<engine::ui::Text>> _trophyDrawers;
  std::shared_ptr<IGoodsController> _goodsController;

  TrophySubview() = default;
  // Copies carry the template's parts, not the lines of a show.
  TrophySubview(const TrophySubview& other)
      : LootSubview(other), _trophyContainer(other._trophyContainer), _lineTemplate(other._lineTemplate) {}

 protected:
  // The goods controller from the service locator.
  void Awake() override;
  // Destroys the lines of the previous show.
  engine::Task<> BeforeShow(const ResultViewData& viewData, const std::shared_ptr<const TrophyVisual>& data) override;
  // Writes the lines. The goods line needs the goods' icon: without a goods controller, or for goods it does
  // not know, that line is left out with an error.
  engine::Task<> AfterShow(const ResultViewData& viewData, const std::shared_ptr<const TrophyVisual>& data) override;

 private:
  void AddLine(const std::string& text);
};
