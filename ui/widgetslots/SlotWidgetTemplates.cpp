/*
 * Builds HUD widget templates in code and registers them by name. The shared builder creates the
 * node tree under the root and stores the parts in the root's view component, which afterwards
 * drives them. The badge, timer and counter start inactive, so a fresh widget shows its icon and
 * caption until the view's methods switch the others on. The template name also decides the name
 * of the tappable node.
 */
#include "ui/widgetslots/SlotWidgetTemplates.h"

#include <string>
#include <string_view>

#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "ui/ObservedButton.h"
#include "ui/UINodes.h"
#include "ui/qa/QaId.h"
#include "ui/widgetslots/SlotWidgetView.h"

namespace SlotWidgetTemplates {

namespace {

// Narrow enough to stand beside the board on a portrait screen.
constexpr float kSize = 120;

using ui_nodes::AddText;
using ui_nodes::Node;
using ui_nodes::Plate;

// The name of the widget's tappable icon, which a script presses it by: the widget's own name
// ("SlotWidgetView_CalendarBonus" gives "CalendarBonusWidget", "PvpWidgetView" gives "PvpWidget"), so the
// HUD's widgets are told apart by name and not by their place in the column.
std::string ButtonName(const std::string& templateName) {
  constexpr std::string_view kPrefix = "SlotWidgetView_";
  constexpr std::string_view kViewSuffix = "View";
  std::string_view name = templateName;
  // The prefix is tested first and returns at once, so a name with both the prefix and the suffix
  // keeps its suffix: "SlotWidgetView_PvpView" would give "PvpViewWidget". A name with neither
  // comes back unchanged.
  if (name.starts_with(kPrefix)) return std::string(name.substr(kPrefix.size())) + "Widget";
  if (name.ends_with(kViewSuffix)) name.remove_suffix(kViewSuffix.size());
  return std::string(name);
}

}  // namespace

engine::Template Make(const std::string& name, const std::string& sprite, const std::string& term) {
  // The builder captures copies of the three strings, so it does not depend on the caller's
  // arguments staying alive.
  return engine::Template(
      name,
      [name, sprite, term](engine::GameObject& root) {
        // The root is 120 wide and 154 high: the square icon plus 34 units, which leave room for
        // the 30-unit caption.
        root.rectTransform()->SetSizeDelta({kSize, kSize + 34});
        auto& view = root.AddComponent<SlotWidgetView>();

        // Everything the lock dims sits in one group.
        auto& base = Node("Base", root.transform(), {0.5f, 0.5f}, {0, 0}, {kSize, kSize + 34});
        // The same node serves as the content root and carries the lock group, so one switch hides
        // the icon, caption, badge, timer and counter, and one alpha dims them. The custom content
        // root is left unset, so custom content goes on the view's own transform, outside this
        // group, and is neither hidden nor dimmed with it.
        view._baseContentRoot = &base.gameObject();
        view._lockedOverlay = &base.gameObject().AddComponent<engine::ui::CanvasGroup>();

        auto& iconRt = Node(ButtonName(name), base, {0.5f, 1}, {0, -kSize / 2}, {kSize, kSize});
        auto& icon = Plate(iconRt, {1, 1, 1, 1}, true);
        icon.SetSprite(engine::Sprites::Get(sprite));
        view._iconImage = &icon;
        auto& button = iconRt.gameObject().AddComponent<engine::ui::Button>();
        auto& observed = iconRt.gameObject().AddComponent<ObservedButton>();
        // The view is given both components but prefers the observed one for clicks and for
        // locking, so that one must know the button it wraps.
        observed.Button = &button;
        view._button = &button;
        view._observedButton = &observed;
        // The widget's icon is all the harness can tap; the template's name tells the widgets apart.
        QA_TRACE(QaId::Tag(&observed, "widget_" + name));

        auto& captionRt = Node("Caption", base, {0.5f, 0}, {0, 15}, {kSize + 20, 30});
        AddText(captionRt, 22, {1, 1, 1, 1});
        // The service locator may be absent, in which case the caption gets its term without a
        // manager and the rest of the template is still built.
        auto& localized = captionRt.gameObject().AddComponent<engine::ui::LocalizedText>();
        if (auto* locator = ServiceLocator::Instance())
          localized.SetManager(locator->Get<engine::localization::LocalizationManager>().get());
        localized.SetTerm(term);

        auto& badge = Node("Notification", base, {1, 1}, {-12, -12}, {32, 32});
        Plate(badge, {0.93f, 0.2f, 0.18f, 1});
        AddText(Node("Mark", badge, {0.5f, 0.5f}, {0, 0}, {32, 32}), 24, {1, 1, 1, 1}).SetText("!");
        // Hidden to agree with the view's notification flag, which starts false.
        badge.gameObject().SetActive(false);
        view._notificationIcon = &badge.gameObject();

        // The vertical offset is -120 + 16 = -104, which puts the strip near the icon's lower
        // edge. It is a later child of the base than the icon.
        auto& timer = Node("Timer", base, {0.5f, 1}, {0, -kSize + 16}, {kSize - 8, 30});
        Plate(timer, {0.08f, 0.08f, 0.12f, 0.85f});
        view._timerText =
            &AddText(Node("Text", timer, {0.5f, 0.5f}, {0, 0}, {kSize - 10, 40}), 26, {1, 1, 1, 1});
        // Stays hidden until the view is given a time left above zero.
        timer.gameObject().SetActive(false);
        view._timerRoot = &timer.gameObject();

        auto& counter = Node("Counter", base, {0, 1}, {12, -12}, {34, 34});
        Plate(counter, {0.2f, 0.55f, 0.95f, 1});
        view._counterText = &AddText(Node("Text", counter, {0.5f, 0.5f}, {0, 0}, {34, 34}), 20, {1, 1, 1, 1});
        counter.gameObject().SetActive(false);
        view._counterRoot = &counter.gameObject();
      },
      true);
}

// Each name is both the registry key and the name passed to the builder, so renaming a template
// also renames its button: "SlotWidgetView_NextDistrict" gives "NextDistrictWidget".
void Register() {
  engine::Templates::Register(BossTemplate, Make(BossTemplate, "hud_widget_boss", "Main/hud.widget.boss"));
  engine::Templates::Register(NextDistrictTemplate, Make(NextDistrictTemplate, "hud_widget_next_district",
                                                         "Main/hud.widget.next_district"));
  engine::Templates::Register(MinigamesTemplate,
                              Make(MinigamesTemplate, "hud_widget_minigames", "Main/hud.widget.minigames"));
}

}  // namespace SlotWidgetTemplates
