/*
 * Turns the live UI into text lines for a QA harness. Dump gates on the trace, has Collect gather
 * and sort the entries, then writes a heading and the capped lists. Collect makes two passes:
 * objects with pointer handlers first, then free texts, and the second pass needs the first one's
 * object list to leave out captions that sit inside a control. Both passes reject elements through
 * TryScreenRect, apply the filter, and build each line in the shared buffer Sb before copying it
 * into an Entry. Corners, Hits and Sb are static, so a nested or parallel call would overwrite a
 * line in progress.
 */
#include "ui/qa/QaUiDump.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <regex>
#include <typeinfo>

#include "core/ServiceLocator.h"
#include "core/qa/QaTrace.h"
#include "engine/camera/Screen.h"
#include "engine/di/TypeName.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "ui/MButton.h"
#include "ui/Old_MButton.h"
#include "ui/components/MDropdown.h"
#include "ui/components/MToggle.h"
#include "ui/qa/QaId.h"
#include "ui/qa/QaTraceLayout.h"

namespace qa_ui_dump {

constexpr std::size_t kLabelLength = 40;
constexpr int kPathAncestors = 5;
constexpr std::size_t kLineCapacity = 512;

// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// plain char can hold for UTF-8 bytes.
std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// An empty string counts as blank, since all_of is true over an empty range.
bool Blank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Toward zero, as the rectangle's pixels are written.
long long Whole(float value) { return static_cast<long long>(value); }

// The walk starts at the object itself, so the console's root is left out along with its
// descendants.
bool UnderConsole(const engine::GameObject& object) {
  for (const engine::Transform* t = &object.transform(); t; t = t->parent())
    if (t->gameObject().name() == QaUiDump::ConsoleName) return true;
  return false;
}

// Y grows downward in both lists, so ascending order puts the top of the screen first.
bool ByY(const QaUiDump::Entry& a, const QaUiDump::Entry& b) { return a.Y < b.Y; }

// The drop-down whose fold button `object` is: the button stands for the drop-down in the listing, with its
// test id and its selected option's caption. Null for any other object.
const MDropdown* DropdownFoldedBy(const engine::GameObject& object) {
  // Only the direct parent is looked at, and the drop-down must name this very object as its
  // button; another child of the same drop-down gives null.
  const engine::Transform* parent = object.transform().parent();
  const MDropdown* dropdown = parent ? parent->gameObject().GetComponent<MDropdown>() : nullptr;
  if (!dropdown || !dropdown->dropdownButton || &dropdown->dropdownButton->gameObject() != &object) return nullptr;
  return dropdown;
}

}  // namespace qa_ui_dump

// Leaves before the id lookup when the trace is off, so a tap then costs one check.
void QaUiDump::NoteTap(const engine::GameObject& object) {
  if (!QaTrace::Enabled()) return;
  const std::optional<std::string> id = QaIdOf(object);
  QaTrace::NoteInput("tap", id ? *id : object.name());
}

// An empty id counts as absent and falls through to the next source. The last source is the tag on
// the drop-down that owns this fold button, so a tag on the button itself wins over it.
std::optional<std::string> QaUiDump::QaIdOf(const engine::GameObject& object) {
  if (const MButton* button = object.GetComponent<MButton>(); button && !button->id.empty()) return button->id;
  if (const QaId* tag = object.GetComponent<QaId>(); tag && !tag->Id.empty()) return tag->Id;
  if (const MDropdown* dropdown = qa_ui_dump::DropdownFoldedBy(object))
    if (const QaId* tag = dropdown->gameObject().GetComponent<QaId>(); tag && !tag->Id.empty()) return tag->Id;
  return std::nullopt;
}

// Tags go first, so the length limit counts visible characters only. Double quotes must go because
// callers wrap the result in label="...", and line feeds because an entry is a single line. Text
// made only of tags or blanks comes back empty.
std::string QaUiDump::Clean(std::string_view text) {
  static const std::regex tags("<[^>]+>");
  std::string out = std::regex_replace(std::string(text), tags, "");
  for (char& c : out) {
    if (c == '\n') c = ' ';
    if (c == '"') c = '\'';
  }
  const auto first = out.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  out = out.substr(first, out.find_last_not_of(' ') - first + 1);
  // Cut on a whole UTF-8 sequence.
  std::size_t characters = 0, at = 0;
  // Steps by the length the lead byte announces: 0x41 moves 1 byte, 0xD0 moves 2, 0xE2 moves 3,
  // 0xF0 moves 4. Forty two-byte letters thus keep 80 bytes.
  while (at < out.size() && characters < qa_ui_dump::kLabelLength) {
    const auto lead = static_cast<unsigned char>(out[at]);
    at += lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    ++characters;
  }
  // A sequence broken off at the end can carry the index past the size; resizing then would pad
  // the string with null characters.
  if (at < out.size()) out.resize(at);
  return out;
}

// Also false without a RectTransform or a parent canvas, under the console, or when a side is
// shorter than 2 pixels. Partly visible elements pass: x from -50 to 10 is kept, x from -50 to -1
// is not. The outputs may already be written when the result is false, so use them only on true.
bool QaUiDump::TryScreenRect(const engine::GameObject& object, engine::Vector2& min, engine::Vector2& max) {
  const engine::RectTransform* rect = object.rectTransform();
  if (!rect) return false;
  engine::ui::Canvas* canvas = object.GetComponentInParent<engine::ui::Canvas>();
  if (!canvas || qa_ui_dump::UnderConsole(object)) return false;
  // Render mode and camera are read from the root canvas, as the element may sit in a nested one.
  // An overlay canvas is converted with a null camera.
  engine::ui::Canvas& root = canvas->rootCanvas();
  const engine::Camera* camera =
      root.renderMode == engine::ui::RenderMode::ScreenSpaceOverlay ? nullptr : root.worldCamera.get();
  // Corner 0 is the bottom left and corner 2 the top right.
  Corners = rect->GetWorldCorners();
  min = engine::ui::RectTransformUtility::WorldToScreenPoint(camera, Corners[0]);
  max = engine::ui::RectTransformUtility::WorldToScreenPoint(camera, Corners[2]);
  if (max.x - min.x < 2 || max.y - min.y < 2) return false;
  if (max.x < 0 || max.y < 0) return false;
  return min.x <= static_cast<float>(engine::Screen::width()) && min.y <= static_cast<float>(engine::Screen::height());
}

// The drop-down's selected caption comes first, even if it cleans to nothing. Otherwise the first
// child text that is not blank supplies the label; later texts are ignored.
std::string QaUiDump::Label(const engine::GameObject& object) {
  if (const MDropdown* dropdown = qa_ui_dump::DropdownFoldedBy(object); dropdown && dropdown->selectedText)
    return Clean(dropdown->selectedText->text());
  for (const engine::ui::Text* text : object.GetComponentsInChildren<engine::ui::Text>())
    if (!qa_ui_dump::Blank(text->text())) return Clean(text->text());
  return {};
}

// Substring test with both sides lowered: "shop" matches "BtnShopOpen".
bool QaUiDump::Matches(std::string_view filter, std::string_view value) {
  return qa_ui_dump::Lower(value).find(qa_ui_dump::Lower(filter)) != std::string::npos;
}

// Only the first localized text counts. Blanks in the returned key become underscores so that it
// stays one token in the line ("shop title" gives "shop_title"), while the lookup uses the
// unchanged term. `missing` is set when the manager is absent, the term is unknown or its text is
// empty; it stays false when there is no key.
std::optional<std::string> QaUiDump::LocKey(const engine::GameObject& object, bool& missing) {
  missing = false;
  const auto localized = object.GetComponentsInChildren<engine::ui::LocalizedText>();
  if (localized.empty() || localized.front()->term().empty()) return std::nullopt;
  std::string key = localized.front()->term();
  std::replace(key.begin(), key.end(), ' ', '_');
  const auto manager = LocatedService<engine::localization::LocalizationManager>();
  const std::optional<std::string> text = manager ? manager->TryGetTerm(localized.front()->term()) : std::nullopt;
  missing = !text || text->empty();
  return key;
}

// Flips y to a top-left origin, so the upper edge comes from max.y. With height 1000, y from 100
// to 300 is written as top 700 and bottom 900.
void QaUiDump::AppendRect(std::string& out, engine::Vector2 min, engine::Vector2 max) {
  using qa_ui_dump::Whole;
  const auto height = static_cast<float>(engine::Screen::height());
  fmt::format_to(std::back_inserter(out), " rect={},{},{},{}", Whole(min.x), Whole(height - max.y), Whole(max.x),
                 Whole(height - min.y));
}

// The first component found decides, in this order; an object with none of them counts as
// interactable.
bool QaUiDump::Interactable(const engine::GameObject& object) {
  if (const MButton* button = object.GetComponent<MButton>()) return button->interactable;
  if (const MToggle* toggle = object.GetComponent<MToggle>()) return toggle->interactable;
  if (const engine::ui::Selectable* selectable = object.GetComponent<engine::ui::Selectable>())
    return selectable->interactable();
  return true;
}

// Raycasts at the centre and judges the first hit. The walk goes up from that hit, so a child
// graphic of the control still gives hit=1. Anything else, an ancestor included, is written as
// covered= with its name; no hit gives hit=0, and without an event system nothing is added.
void QaUiDump::AppendHit(std::string& out, const engine::GameObject& object, engine::Vector2 centre) {
  if (!engine::ui::EventSystem::current()) return;
  engine::ui::EventSystem::RaycastAll(centre, Hits);
  if (Hits.empty() || !Hits.front().gameObject) {
    out += " hit=0";
    return;
  }
  const engine::GameObject& top = *Hits.front().gameObject;
  for (const engine::Transform* t = &top.transform(); t; t = t->parent())
    if (&t->gameObject() == &object) {
      out += " hit=1";
      return;
    }
  out += " covered=";
  out += top.name();
}

void QaUiDump::AppendPath(std::string& out, const engine::GameObject& object) {
  const engine::Transform* chain[qa_ui_dump::kPathAncestors + 1] = {};
  int count = 0;
  // The count test keeps the walk inside the array: the object plus kPathAncestors parents. The
  // chain is filled from the object outward and written backwards, so Icon, Buy, Shop becomes
  // "Shop/Buy/Icon".
  for (const engine::Transform* t = &object.transform(); t && count <= qa_ui_dump::kPathAncestors; t = t->parent())
    chain[count++] = t;
  out += " path=";
  for (int i = count - 1; i >= 0; --i) {
    out += chain[i]->gameObject().name();
    if (i > 0) out += '/';
  }
}

bool QaUiDump::InsideControl(const engine::GameObject& object,
                             const std::vector<const engine::GameObject*>& controls) {
  for (const engine::Transform* t = &object.transform(); t; t = t->parent())
    if (std::find(controls.begin(), controls.end(), &t->gameObject()) != controls.end()) return true;
  return false;
}

void QaUiDump::Collect(std::string_view filter, std::vector<Entry>& controls, std::vector<Entry>& texts) {
  controls.clear();
  texts.clear();
  const auto height = static_cast<float>(engine::Screen::height());
  // `seen` and `firstHandler` run in parallel: index i holds an object and the first handler
  // listed for it. An object with several handlers is therefore listed once, under that first
  // one's type.
  std::vector<const engine::GameObject*> seen;
  std::vector<const engine::Component*> firstHandler;
  for (engine::Component* handler : engine::ui::EventSystem::ListPointerHandlers()) {
    const engine::GameObject& object = handler->gameObject();
    if (std::find(seen.begin(), seen.end(), &object) != seen.end()) continue;
    seen.push_back(&object);
    firstHandler.push_back(handler);
  }
  for (std::size_t i = 0; i < seen.size(); ++i) {
    const engine::GameObject& object = *seen[i];
    engine::Vector2 min, max;
    if (!TryScreenRect(object, min, max)) continue;
    const std::optional<std::string> qaId = QaIdOf(object);
    const std::string label = Label(object);
    // The filter needs a match in just one of name, test id or label.
    if (!filter.empty() && !Matches(filter, object.name()) && !(qaId && Matches(filter, *qaId)) &&
        !Matches(filter, label))
      continue;
    const engine::Vector2 centre{(min.x + max.x) / 2, (min.y + max.y) / 2};
    const QaAdbPoint adb = QaTraceLayout::FromScreen(centre, height);
    Sb.clear();
    Sb.reserve(qa_ui_dump::kLineCapacity);
    Sb += "name=" + object.name();
    if (qaId) Sb += " qa=" + *qaId;
    if (!label.empty()) Sb += " label=\"" + label + "\"";
    bool missing = false;
    if (const auto key = LocKey(object, missing)) Sb += " key=" + *key + (missing ? " loc=missing" : "");
    fmt::format_to(std::back_inserter(Sb), " adb={},{}", adb.x, adb.y);
    AppendRect(Sb, min, max);
    Sb += Interactable(object) ? " interactable=1" : " interactable=0";
    if (const auto* toggle = object.GetComponent<engine::ui::Toggle>()) Sb += toggle->isOn() ? " on=1" : " on=0";
    if (const auto* toggle = object.GetComponent<MToggle>()) Sb += toggle->isOn ? " on=1" : " on=0";
    // Bound as a reference so that typeid reports the handler's dynamic type instead of the
    // pointer's.
    const auto& handler = *firstHandler[i];
    Sb += " type=" + engine::di::SimpleTypeName(typeid(handler));
    AppendHit(Sb, object, centre);
    AppendPath(Sb, object);
    controls.push_back({Sb, static_cast<float>(adb.y)});
  }
  for (const engine::ui::Text* text : engine::Object::FindObjectsOfType<engine::ui::Text>()) {
    // Skips texts that are inactive, blank or almost transparent.
    if (!text->isActiveAndEnabled() || qa_ui_dump::Blank(text->text()) || text->color().a <= 0.01f) continue;
    const engine::GameObject& object = text->gameObject();
    // Tests against every handler object, including those the filter or the screen test dropped,
    // so a dropped button's caption does not reappear as a free text.
    if (InsideControl(object, seen)) continue;
    engine::Vector2 min, max;
    if (!TryScreenRect(object, min, max)) continue;
    const std::string label = Clean(text->text());
    if (!filter.empty() && !Matches(filter, object.name()) && !Matches(filter, label)) continue;
    const engine::Vector2 centre{(min.x + max.x) / 2, (min.y + max.y) / 2};
    const QaAdbPoint adb = QaTraceLayout::FromScreen(centre, height);
    Sb.clear();
    Sb += "name=" + object.name() + " label=\"" + label + "\"";
    bool missing = false;
    if (const auto key = LocKey(object, missing)) Sb += " key=" + *key + (missing ? " loc=missing" : "");
    fmt::format_to(std::back_inserter(Sb), " adb={},{}", adb.x, adb.y);
    AppendPath(Sb, object);
    // Converts to distance from the top to suit ByY: a centre at 1800 on a 2000-pixel screen gives
    // 200.
    texts.push_back({Sb, height - centre.y});
  }
  // A stable sort keeps entries of equal height in the order they were found.
  std::stable_sort(controls.begin(), controls.end(), qa_ui_dump::ByY);
  std::stable_sort(texts.begin(), texts.end(), qa_ui_dump::ByY);
}

void QaUiDump::Dump(const std::string& filter) {
  if (!QaTrace::Enabled()) return;
  std::vector<Entry> controls, texts;
  Collect(filter, controls, texts);
  // The caps apply after sorting, so the lowest entries are the ones cut. With 95 controls the
  // heading says controls=80/95.
  const std::size_t shownControls = std::min<std::size_t>(controls.size(), MaxElements);
  const std::size_t shownTexts = std::min<std::size_t>(texts.size(), MaxTexts);
  std::string heading = fmt::format("controls={}/{} texts={}/{}", shownControls, controls.size(), shownTexts,
                                    texts.size());
  if (!filter.empty()) heading += " filter=" + filter;
  QaTrace::Ui(HeadingLine, heading);
  for (std::size_t i = 0; i < shownControls; ++i) QaTrace::Ui(ControlLine, controls[i].Line);
  for (std::size_t i = 0; i < shownTexts; ++i) QaTrace::Ui(TextLine, texts[i].Line);
}
