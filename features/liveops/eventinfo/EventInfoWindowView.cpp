/*
 * Builds the information window in code and fills it with one event's texts. MakeWindow lays out
 * the nodes and stores the text slots and close button in the view; Show later assigns a
 * localization key to each slot and activates the object. A click on the button only raises an
 * event, and hiding is left to the subscriber. The slot order in MakeWindow and the key order in
 * Show must stay the same.
 */
#include "features/liveops/eventinfo/EventInfoWindowView.h"

#include <string>

#include "core/ServiceLocator.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "ui/UINodes.h"

void EventInfoWindowView::Awake() {
  // The listener keeps a Ref and tests it, so a click after the view is destroyed does nothing.
  engine::Ref<EventInfoWindowView> self(this);
  if (closeButton) closeButton->onClick.AddListener([self] {
    if (self) self->_closeClicked.Raise();
  });
}

void EventInfoWindowView::OnDestroy() { _closeClicked.Clear(); }

void EventInfoWindowView::Show(const EventInfoWindowData& data) {
  // Position decides which text gets which key: slot 0 is the how-to title, then come title and
  // description pairs. The loop runs to texts.size(), so a new slot needs a new key here.
  const std::array<const std::string*, 9> keys{
      &data.HowtoTitleKey,        &data.CommonTitleKey,       &data.CommonDescriptionKey,
      &data.PersonalTitleKey,     &data.PersonalDescriptionKey, &data.CompetitionTitleKey,
      &data.CompetitionDescriptionKey, &data.RestartTitleKey, &data.RestartDescriptionKey};
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (texts[i]) texts[i]->SetTerm(*keys[i]);
  gameObject().SetActive(true);
}

void EventInfoWindowView::Hide() { gameObject().SetActive(false); }

namespace EventInfoWindowViews {

namespace {

// Over the HUD and the event windows that open it.
constexpr int kSortingOrder = 900;
const engine::Color kBlackout{0.02f, 0.02f, 0.05f, 0.7f};
const engine::Color kFrame{0.35f, 0.75f, 0.95f, 1};
const engine::Color kInk{0.97f, 0.95f, 0.9f, 1};
const engine::Color kHeading{0.98f, 0.8f, 0.3f, 1};
const engine::Color kClose{0.62f, 0.62f, 0.66f, 1};

// Makes a centred, wrapping text node 820 wide and returns its localized component, which Show
// later gives a term. The manager is set only when a service locator exists.
engine::ui::LocalizedText& TermText(engine::Transform& parent, const std::string& name, float y, float height,
                                    float fontSize, engine::Color color, bool bold) {
  auto& rt = ui_nodes::Node(name, parent, {0.5f, 0.5f}, {0, y}, {820, height});
  auto& text = ui_nodes::AddText(rt, fontSize, color);
  text.enableWordWrapping = true;
  if (bold) text.fontStyle = engine::ui::FontBold;
  auto& localized = rt.gameObject().AddComponent<engine::ui::LocalizedText>();
  if (auto* locator = ServiceLocator::Instance())
    localized.SetManager(locator->Get<engine::localization::LocalizationManager>().get());
  return localized;
}

}  // namespace

engine::Template MakeWindow() {
  return engine::Template(
      EventInfoWindowView::TemplateName,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, kSortingOrder);
        ui_nodes::Plate(ui_nodes::Stretch("Blackout", root.transform()), kBlackout, true);
        auto& content = ui_nodes::Node("Content", root.transform(), {0.5f, 0.5f}, {0, 0}, {900, 1500});
        ui_nodes::Plate(content, kFrame, true);
        // The panel is 30 units smaller than the content in both directions, so the frame colour
        // shows as a border around it.
        ui_nodes::Plate(ui_nodes::Node("Panel", content, {0.5f, 0.5f}, {0, 0}, {870, 1470}), {1, 1, 1, 1})
            .SetSprite(engine::Sprites::Get(EventInfoWindowView::PanelSprite));

        auto& view = root.AddComponent<EventInfoWindowView>();
        view.texts[0] = &TermText(content, "HowtoTitle", 650, 100, 60, kHeading, true);
        const char* sections[] = {"Common", "Personal", "Competition", "Restart"};
        float y = 500;
        // Each section fills two slots and moves 280 down. For "Competition", i is 2: slots 5 and
        // 6, with the title at y = -60 and the description at -190.
        for (std::size_t i = 0; i < 4; ++i) {
          view.texts[1 + 2 * i] = &TermText(content, std::string(sections[i]) + "Title", y, 70, 44, kHeading, true);
          view.texts[2 + 2 * i] = &TermText(content, std::string(sections[i]) + "Description", y - 130, 190, 34, kInk, false);
          y -= 280;
        }
        auto& closeRt = ui_nodes::Node("CloseButton", content, {0.5f, 0.5f}, {0, -640}, {380, 120});
        auto& close = ui_nodes::PlainButton(closeRt, kClose);
        auto& label = ui_nodes::Node("Label", closeRt, {0.5f, 0.5f}, {0, 0}, {360, 100});
        ui_nodes::AddText(label, 44, {0.1f, 0.08f, 0.12f, 1});
        // The label has its own fixed term and is not among the view's texts, so Show leaves it
        // unchanged.
        ui_nodes::Term(label, CloseTerm);
        view.closeButton = &close;
        // Made hidden: the window appears on its first Show.
        root.SetActive(false);
      },
      true);
}

void Register() { engine::Templates::Register(EventInfoWindowView::TemplateName, MakeWindow()); }

}  // namespace EventInfoWindowViews
