/*
 * Gives a test a lootbox panel built from a template rather than from real art. Register stores a
 * builder under the template name; when it runs, it adds this component to the root, creates the
 * background and two buttons, and leaves the panel hidden. Show calls then activate the object and
 * write what was asked into a string, and hiding does the reverse. Register has to run before the
 * window that looks the template up is built.
 */
#pragma once

#include <memory>
#include <string>

#include "economy/presentation/ILootboxInfoPanel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Controls.h"
#include "ui/ObservedButton.h"
#include "ui/items/ItemCommonVisualData.h"
#include "ui/items/ItemVisual.h"
#include "ui/UINodes.h"

namespace testing_support {

// A lootbox panel that keeps what it was asked to show: "<record name> for <price amount>" of the last
// show, "" while hidden. Registered in place of the item views' panel, so a window built from its
// template hosts it.
class LootboxPanelStub final : public engine::Component, public ILootboxInfoPanel {
 public:
  engine::Ref<ObservedButton> buy;
  engine::Ref<ObservedButton> close;
  engine::Ref<engine::ui::Button> background;
  std::string shown;

  // A box named "Chest" with an amount of "50" gives "Chest for 50". Either pointer may be null
  // and reads as "none", so a missing price gives "Chest for none".
  void ShowLootbox(const std::shared_ptr<const ItemVisual>& box,
                   const std::shared_ptr<const ItemCommonVisualData>& price) override {
    gameObject().SetActive(true);
    shown = (box ? box->LocalizedName : "none") + " for " + (price ? price->Amount : "none");
  }
  // Records the name alone, with no " for" part, so a test can tell an offer from a lootbox by the
  // text.
  void ShowOffer(const std::shared_ptr<const ItemVisual>& offer) override {
    gameObject().SetActive(true);
    shown = offer ? offer->LocalizedName : "none";
  }
  void HidePanel() override {
    gameObject().SetActive(false);
    shown.clear();
  }
  engine::GameObject& PanelObject() override { return gameObject(); }
  ObservedButton* PanelBuyButton() const override { return buy.get(); }
  ObservedButton* PanelCloseButton() const override { return close.get(); }
  engine::ui::Button* PanelBackgroundButton() const override { return background.get(); }

  // Puts both button components on one 100 by 100 node centred in the parent, then links the
  // observed one to the toolkit one.
  static ObservedButton& Button(const std::string& name, engine::RectTransform& parent) {
    auto& rt = ui_nodes::Node(name, parent, {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto& toolkit = rt.gameObject().AddComponent<engine::ui::Button>();
    auto& observed = rt.gameObject().AddComponent<ObservedButton>();
    observed.Button = &toolkit;
    return observed;
  }
  // The builder needs a root with a RectTransform, because it dereferences it to parent the three
  // nodes.
  static void Register() {
    engine::Templates::Register(TemplateName, engine::Template(
                                                  TemplateName,
                                                  [](engine::GameObject& root) {
                                                    auto& panel = root.AddComponent<LootboxPanelStub>();
                                                    auto& rt = *root.rectTransform();
                                                    auto& dim = ui_nodes::Node("Background", rt, {0.5f, 0.5f}, {0, 0}, {100, 100});
                                                    panel.background = &dim.gameObject().AddComponent<engine::ui::Button>();
                                                    panel.buy = &Button("BuyButton", rt);
                                                    panel.close = &Button("CloseButton", rt);
                                                    // Hidden last, once the children exist, so the panel
                                                    // starts in the state that HidePanel leaves:
                                                    // inactive, with an empty text.
                                                    root.SetActive(false);
                                                  },
                                                  true));
  }
};

}  // namespace testing_support
