/*
 * Builds the fight restart offer as a template, shows and hides it, and lends it out through a
 * provider. A caller gets the view from the provider, listens to its two click events and calls
 * Show, which stops game time; Hide starts time again. The view only reports clicks: neither
 * button closes the window or starts a fight by itself, so the listener must call Hide.
 */
#include "board/windows/FightRestartWindowView.h"

#include <utility>

#include <fmt/format.h>

#include "board/windows/BannerDrawer.h"
#include "engine/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/IViewProvider.h"
#include "ui/UIBackKey.h"
#include "ui/UINodes.h"

// Each handler holds a Ref to the view and tests it first, so a click that arrives after the view
// is destroyed raises nothing. A missing button is skipped.
void FightRestartWindowView::Awake() {
  engine::Ref<FightRestartWindowView> self(this);
  if (claimButton) claimButton->onClick.AddListener([self] {
    if (self) self->_claimClicked.Raise();
  });
  if (closeButton) closeButton->onClick.AddListener([self] {
    if (self) self->_closeClicked.Raise();
  });
}

void FightRestartWindowView::Show(std::int32_t availableAdvertisements, std::int32_t totalAdvertisements,
                                  std::int32_t bannerImageId, ETileType tileType) {
  // Not awaited, so the offer opens at once and doesn't wait for the drawing of the banner.
  if (bannerDrawer) bannerDrawer->Draw(bannerImageId, tileType).Forget();
  gameObject().SetActive(true);
  if (canvasGroup) {
    canvasGroup->alpha = 1;
    canvasGroup->interactable = true;
  }
  if (attemptCountText)
    attemptCountText->SetText(fmt::format("{0} / {1}", availableAdvertisements, totalAdvertisements));
  // Game time stays stopped until Hide runs, so each Show needs a matching Hide, whichever button
  // was clicked.
  engine::Time::SetTimeScale(0);
  // Listed among the open views while up: a script reads its buttons, and the back key taps its close.
  UIBackKey& back = UIBackKey::On(gameObject());
  back.button = closeButton;
  back.Opened();
}

void FightRestartWindowView::Hide() {
  engine::Time::SetTimeScale(1);
  // Looked up, not created as in Show: a Hide before any Show finds no back key entry and has
  // nothing to close.
  if (auto* back = gameObject().GetComponent<UIBackKey>()) back->Closed();
  gameObject().SetActive(false);
  if (canvasGroup) {
    canvasGroup->alpha = 0;
    canvasGroup->interactable = false;
  }
}

FightRestartWindowProvider::FightRestartWindowProvider(std::shared_ptr<IViewProvider> views)
    : _views(std::move(views)) {}

engine::Task<IFightRestartWindow*> FightRestartWindowProvider::GetAsync() {
  // Without a view provider the result is null, so callers must check it before using the window.
  if (!_views) co_return nullptr;
  engine::Task<FightRestartWindowView*> get = _views->GetAsync<FightRestartWindowView>();
  FightRestartWindowView* view = co_await get;
  co_return view;
}

void FightRestartWindowProvider::Release() {
  if (_views) _views->Release<FightRestartWindowView>();
}

namespace FightRestartWindowViews {

namespace {

// Above the fight screen and the result popups (940 and up), under the reward window.
constexpr int kSortingOrder = 960;
const engine::Color kBlackout{0.02f, 0.02f, 0.05f, 0.7f};
const engine::Color kFrame{0.95f, 0.7f, 0.2f, 1};
const engine::Color kPanel{0.16f, 0.13f, 0.2f, 1};
const engine::Color kInk{0.97f, 0.95f, 0.9f, 1};
const engine::Color kClaim{0.35f, 0.8f, 0.4f, 1};
const engine::Color kClose{0.62f, 0.62f, 0.66f, 1};

// The label is 360 by 120 inside a button of 380 by 140, which leaves a margin of 10 on each side.
engine::ui::Button& LabelledButton(engine::Transform& parent, const char* name, engine::Vector2 position,
                                   engine::Color color, const char* term) {
  auto& rt = ui_nodes::Node(name, parent, {0.5f, 0.5f}, position, {380, 140});
  auto& button = ui_nodes::PlainButton(rt, color);
  auto& label = ui_nodes::Node("Label", rt, {0.5f, 0.5f}, {0, 0}, {360, 120});
  ui_nodes::AddText(label, 44, {0.1f, 0.08f, 0.12f, 1});
  ui_nodes::Term(label, term);
  return button;
}

}  // namespace

engine::Template MakeWindow() {
  return engine::Template(
      FightRestartWindowView::TemplateName,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, kSortingOrder);
        auto& group = root.AddComponent<engine::ui::CanvasGroup>();
        // The dim blocks taps on the fight behind the offer.
        ui_nodes::Plate(ui_nodes::Stretch("Blackout", root.transform()), kBlackout, true);
        auto& content = ui_nodes::Node("Content", root.transform(), {0.5f, 0.5f}, {0, 60}, {900, 1000});
        ui_nodes::Plate(content, kFrame, true);
        // Drawn over the 900 by 1000 frame plate and centred on it, so 15 units of the frame
        // colour stay visible as a border on every side.
        ui_nodes::Plate(ui_nodes::Node("Panel", content, {0.5f, 0.5f}, {0, 0}, {870, 970}), kPanel);

        auto& title = ui_nodes::Node("Title", content, {0.5f, 0.5f}, {0, 400}, {800, 100});
        ui_nodes::AddText(title, 64, kInk).fontStyle = engine::ui::FontBold;
        ui_nodes::Term(title, TitleTerm);

        auto& bannerRt = ui_nodes::Node("Banner", content, {0.5f, 0.5f}, {0, 170}, {620, 300});
        // Plain white as the tint leaves the colours of the banner art unchanged.
        auto& bannerImage = ui_nodes::Plate(bannerRt, {1, 1, 1, 1});
        bannerImage.preserveAspect = true;
        auto& banner = bannerRt.gameObject().AddComponent<BannerDrawer>();
        banner.images.emplace_back(&bannerImage);

        auto& description = ui_nodes::Node("Description", content, {0.5f, 0.5f}, {0, -60}, {800, 140});
        ui_nodes::AddText(description, 40, kInk).enableWordWrapping = true;
        ui_nodes::Term(description, DescriptionTerm);
        auto& count = ui_nodes::Node("AttemptCount", content, {0.5f, 0.5f}, {0, -185}, {400, 80});
        auto& countText = ui_nodes::AddText(count, 52, kFrame);

        // The centres lie 200 to either side and each button is 380 wide, so this one spans -390
        // to -10 and the close button 10 to 390, with a gap of 20 between them.
        auto& claim = LabelledButton(content, "ClaimButton", {-200, -360}, kClaim, ClaimTerm);
        auto& close = LabelledButton(content, "CloseButton", {200, -360}, kClose, CloseTerm);

        auto& view = root.AddComponent<FightRestartWindowView>();
        view.bannerDrawer = &banner;
        view.attemptCountText = &countText;
        // Awake skips a null button, so both must be set before it runs or their clicks are never
        // raised.
        view.claimButton = &claim;
        view.closeButton = &close;
        view.canvasGroup = &group;
        // The same state Hide leaves behind: transparent, not interactable and inactive. Show
        // reverses all three.
        group.alpha = 0;
        group.interactable = false;
        root.SetActive(false);
      },
      true);
}

void Register() { engine::Templates::Register(FightRestartWindowView::TemplateName, MakeWindow()); }

}  // namespace FightRestartWindowViews
