/*
 * Asks for a star rating and branches on it: a high one requests the platform's review, a low one
 * opens a quick message of thanks. Init wires each star to OnRate with its number, and OnRate
 * locks the stars, colours them and picks the branch. The order of `_starButtons` carries the
 * rating, so the template must add the stars from left to right.
 */
#include "ui/screens/IngameReviewScreen.h"

#include <memory>
#include <string>

#include "core/ILocalization.h"
#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "platform/services/IReviewController.h"
#include "ui/MButton.h"
#include "ui/OverlayUI.h"
#include "ui/QuickMessageScreenArgs.h"
#include "ui/UINodes.h"
#include "ui/qa/QaId.h"

namespace {

constexpr int kReviewSortingOrder = 30;
constexpr int kReviewStars = 5;
const engine::Color kReviewDim{0, 0, 0, 0.6f};
const engine::Color kReviewCard{0.97f, 0.95f, 0.9f, 1};
const engine::Color kReviewInk{0.14f, 0.12f, 0.1f, 1};

}  // namespace

void IngameReviewScreen::Init() {
  UIScreen::Init();
  // Clears the colour of the stars before any rating.
  Paint(0, _starButtons.size(), _unselectedColor);
  for (std::size_t i = 0; i < _starButtons.size(); ++i) {
    if (!_starButtons[i]) continue;
    // Captured by value per star: index 0 gives 1 star, index 4 gives 5.
    const auto rating = static_cast<std::int32_t>(i + 1);
    _starButtons[i]->OnClickSet([this, rating] { OnRate(rating); });
  }
}

// Colours the half-open range from `first` up to but not including `end`. An `end` beyond the list
// is cut to its size, and stars without a button or face are skipped.
void IngameReviewScreen::Paint(std::size_t first, std::size_t end, engine::Color color) {
  for (std::size_t i = first; i < end && i < _starButtons.size(); ++i)
    if (_starButtons[i] && _starButtons[i]->buttonFaceImage) _starButtons[i]->buttonFaceImage->SetColor(color);
}

void IngameReviewScreen::OnRate(std::int32_t rating) {
  // Locked before anything else, so a second tap cannot submit another rating.
  for (const auto& star : _starButtons)
    if (star) star->SetInteractable(false);
  // A rating of 4 paints indexes 0 to 3. The test also keeps a negative number from turning into a
  // huge size_t.
  if (rating > 0) Paint(0, static_cast<std::size_t>(rating), _selectedColor);
  ServiceLocator* locator = ServiceLocator::Instance();
  if (rating > 3) {
    if (const auto review = locator ? locator->Get<IReviewController>() : nullptr) {
      engine::Task<> request = review->RequestReview();
      // The handler does not wait for the review request to finish.
      request.Forget();
    }
    return;
  }
  const auto localization = locator ? locator->Get<ILocalization>() : nullptr;
  QuickMessageScreenArgs args;
  args.text = localization ? localization->Get(ReviewThanksKey) : std::string(ReviewThanksKey);
  args.type = QuickMessageType::Success;
  // The message's button may be tapped after this screen is gone, so the action holds a Ref and
  // tests it.
  const engine::Ref<IngameReviewScreen> self = this;
  args.buttonAction = [self] {
    if (self) self->Show(false);
  };
  if (OverlayUI* overlay = OverlayUI::Current()) overlay->ShowQuickMessage(std::move(args));
}

engine::Template IngameReviewScreen::MakeTemplate() {
  return engine::Template(
      TemplateName,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, kReviewSortingOrder);
        auto& content = ui_nodes::Stretch("Content", root.transform());
        // Only the content starts inactive; the root is left as it is.
        content.gameObject().SetActive(false);
        ui_nodes::Plate(ui_nodes::Stretch("Background", content), kReviewDim, true);
        auto& card = ui_nodes::Node("Card", content, {0.5f, 0.5f}, {0, 0}, {900, 520});
        ui_nodes::Plate(card, kReviewCard, true);
        auto& title = ui_nodes::Label("Title", card, {0.5f, 1}, {0.5f, 1}, {0, -90}, {760, 120}, 48, kReviewInk);
        title.enableWordWrapping = true;
        ui_nodes::Term(*title.gameObject().rectTransform(), TitleKey);
        // Added before the stars, because the loop reads its unselected colour and fills its
        // button list.
        auto& screen = root.AddComponent<IngameReviewScreen>();
        for (int i = 0; i < kReviewStars; ++i) {
          // Centres the row on the third star: i = 0, 2 and 4 give x = -320, 0 and 320. A step of
          // 160 leaves 30 between stars 130 wide.
          auto& starRt = ui_nodes::Node("Star" + std::to_string(i + 1), card, {0.5f, 0}, {(i - 2) * 160.0f, 150},
                                        {130, 130});
          auto& face = ui_nodes::Plate(starRt, screen._unselectedColor, true);
          auto& star = starRt.gameObject().AddComponent<MButton_Click>();
          star.buttonFaceImage = &face;
          // By the number of stars it gives.
          QA_TRACE(QaId::Tag(&star, "review_star_" + std::to_string(i + 1)));
          screen._starButtons.emplace_back(&star);
        }
        screen.contentRootT = &content;
      },
      true);
}
