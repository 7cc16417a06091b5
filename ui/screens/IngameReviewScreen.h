#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "ui/UIScreen.h"

class MButton_Click;

// The in-game five stars: four or five stars lead to the store's review form, fewer show a thank-you
// whose button hides the screen. The stars lock once rated.
class IngameReviewScreen : public UIScreen {
 public:
  static constexpr const char* TemplateName = "IngameReviewScreen";
  static constexpr const char* ReviewThanksKey = "Main/review.thanks";
  static constexpr const char* TitleKey = "Main/review.title";

  // In order: the n-th gives n stars.
  std::vector<engine::Ref<MButton_Click>> _starButtons;
  engine::Color _unselectedColor{0.75f, 0.75f, 0.75f, 1};
  engine::Color _selectedColor{1, 0.78f, 0.1f, 1};

  // The handler of a rating of `rating` stars.
  void OnRate(std::int32_t rating);
  // Opens the screen.
  void Open() { Show(true); }

  static engine::Template MakeTemplate();

 protected:
  void Init() override;

 private:
  void Paint(std::size_t first, std::size_t end, engine::Color color);
};
