/*
 * Builds the policy page in code and drives it. The template's callback creates the nodes and
 * hands them to the view component; Show then fills and activates the page, and Hide only
 * deactivates it, so the same instance serves the next request. Start connects the close button to
 * Hide and OnDestroy disconnects it.
 */
#include "ui/consent/PolicyWindowView.h"

#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/UINodes.h"
#include "ui/qa/QaId.h"

namespace {

// Over the modal popup it is opened from (1100).
constexpr int kPolicySortingOrder = 1150;
const engine::Color kPolicyInk{0.16f, 0.13f, 0.1f, 1};
const engine::Color kPolicyButton{0.84f, 0.24f, 0.2f, 1};

engine::Template MakeTemplate() {
  return engine::Template(
      PolicyWindowView::TemplateName,
      [](engine::GameObject& go) {
        ui_nodes::ScreenCanvas(go, kPolicySortingOrder);
        auto& root = ui_nodes::Stretch("Root", go.transform());
        // The dimmed screen behind the page takes the taps meant for what lies under it.
        ui_nodes::Plate(root, {0, 0, 0, 0.6f}, true);
        // The pieces are placed from the panel's centre. Body is 1100 high around y = 20, so it
        // spans -530 to 570; the title begins at 585 and the button ends at -575. Text that needs
        // more height has 15 units to spare above and 45 below.
        auto& panel = ui_nodes::Node("Panel", root, {0.5f, 0.5f}, {0, 0}, {960, 1500});
        ui_nodes::Plate(panel, {1, 1, 1, 1}).SetSprite(engine::Sprites::Get(PolicyWindowView::PanelSprite));
        auto& title = ui_nodes::AddText(ui_nodes::Node("Title", panel, {0.5f, 0.5f}, {0, 640}, {860, 110}), 58, kPolicyInk);
        auto& body = ui_nodes::AddText(ui_nodes::Node("Body", panel, {0.5f, 0.5f}, {0, 20}, {860, 1100}), 36, kPolicyInk,
                                       engine::ui::TextAlignment::TopLeft);
        auto& closeRt = ui_nodes::Node("CloseButton", panel, {0.5f, 0.5f}, {0, -640}, {420, 130});
        auto& close = ui_nodes::PlainButton(closeRt, kPolicyButton);
        QA_TRACE(QaId::Tag(&close, "policy_close"));
        auto& closeLabel = ui_nodes::Node("Label", closeRt, {0.5f, 0.5f}, {0, 0}, {400, 110});
        ui_nodes::AddText(closeLabel, 50, {1, 1, 1, 1});
        ui_nodes::Term(closeLabel, "PopupInfo/modal.ok");
        auto& view = go.AddComponent<PolicyWindowView>();
        // The page is the child node, not the object that carries this component, so hiding it
        // leaves the component's own object active.
        view._root = &root.gameObject();
        view._titleText = &title;
        view._bodyText = &body;
        view._closeButton = &close;
      },
      true);
}

}  // namespace

// This has to run before the view is first requested by its template name; the installer calls it
// ahead of its bindings.
void PolicyWindowView::RegisterTemplate() { engine::Templates::Register(TemplateName, MakeTemplate()); }

void PolicyWindowView::Show(const std::string& title, const std::string& body) {
  // The texts go in before the page is activated, so it does not appear with the previous
  // document.
  if (_titleText) _titleText->SetText(title);
  if (_bodyText) _bodyText->SetText(body);
  if (_root) _root->SetActive(true);
}

void PolicyWindowView::Hide() {
  if (_root) _root->SetActive(false);
}

bool PolicyWindowView::IsShown() const { return _root && _root->activeSelf(); }

void PolicyWindowView::Start() {
  // The flag keeps a repeated Start from adding a second listener. Without a button it stays
  // false, and OnDestroy then has nothing to remove.
  if (!_closeButton || _subscribed) return;
  _closeSubscription = _closeButton->onClick.AddListener([this] { Hide(); });
  _subscribed = true;
}

void PolicyWindowView::OnDestroy() {
  // The listener captures this view, so it must not stay on the button after the view is gone.
  if (_subscribed && _closeButton) _closeButton->onClick.RemoveListener(_closeSubscription);
  _subscribed = false;
}
