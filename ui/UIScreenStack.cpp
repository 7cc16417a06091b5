#include "ui/UIScreenStack.h"

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <set>

#include "core/UIUtils.h"
#include "core/qa/QaTrace.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneWorld.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "ui/MButton.h"
#include "ui/UIBackKey.h"
#include "ui/UIScreen.h"
#include "ui/UIScriptLabel.h"
#include "ui/UITapTarget.h"

UIScreenStack* UIScreenStack::Find() {
  engine::SceneWorld* world = engine::SceneWorld::TryCurrent();
  if (!world || !world->PersistentScene()) return nullptr;
  for (engine::GameObject* root : world->PersistentScene()->Roots())
    if (auto* stack = root->GetComponent<UIScreenStack>()) return stack;
  return nullptr;
}

UIScreenStack* UIScreenStack::Ensure() {
  if (UIScreenStack* found = Find()) return found;
  if (!engine::SceneWorld::TryCurrent()) return nullptr;
  engine::GameObject& holder = engine::GameObject::Create("UIScreenStack");
  engine::Object::DontDestroyOnLoad(holder);
  return &holder.AddComponent<UIScreenStack>();
}

bool UIScreenStack::Entry::IsOpen() const {
  if (screen) return screen->rootIsActive();
  if (view) return view->activeInHierarchy();
  return key && key->gameObject().activeInHierarchy();
}

void UIScreenStack::Opened(UIScreen& screen) {
  Closed(screen);
  entries_.push_back({engine::Ref<UIScreen>(&screen), {}, {}});
}

void UIScreenStack::Closed(UIScreen& screen) {
  // Destroyed views read as empty and go with it.
  std::erase_if(entries_, [&screen](const Entry& listed) { return listed.Gone() || listed.screen.get() == &screen; });
}

void UIScreenStack::Opened(UIBackKey& view) {
  Closed(view);
  entries_.push_back({{}, engine::Ref<UIBackKey>(&view), {}});
}

void UIScreenStack::Closed(UIBackKey& view) {
  std::erase_if(entries_, [&view](const Entry& listed) { return listed.Gone() || listed.key.get() == &view; });
}

engine::GameObject& UIScreenStack::ViewObjectOf(const Entry& listed) {
  if (listed.view) return *listed.view.get();
  if (!listed.screen) return listed.key->gameObject();
  return listed.screen->contentRootT ? listed.screen->contentRootT->gameObject() : listed.screen->gameObject();
}

void UIScreenStack::OpenedView(engine::GameObject& view) {
  ClosedView(view);
  entries_.push_back({{}, {}, engine::Ref<engine::GameObject>(&view)});
}

void UIScreenStack::ClosedView(engine::GameObject& view) {
  std::erase_if(entries_, [&view](const Entry& listed) { return listed.Gone() || listed.view.get() == &view; });
}

void UIScreenStack::SetLowestView(engine::GameObject* view) { lowest_ = engine::Ref<engine::GameObject>(view); }

void UIScreenStack::ClearLowestView(engine::GameObject& view) {
  if (lowest_.get() == &view) lowest_ = {};
}

void UIScreenStackLowestView::OnEnable() {
  if (UIScreenStack* stack = UIScreenStack::Ensure()) stack->SetLowestView(&gameObject());
}

void UIScreenStackLowestView::OnDisable() {
  if (UIScreenStack* stack = UIScreenStack::Find()) stack->ClearLowestView(gameObject());
}

std::vector<UIScreen*> UIScreenStack::OpenScreens() {
  std::erase_if(entries_, [](const Entry& listed) { return listed.Gone(); });
  std::vector<UIScreen*> open;
  for (const Entry& listed : entries_)
    if (listed.screen && listed.IsOpen()) open.push_back(listed.screen.get());
  return open;
}

bool UIScreenStack::GoBack() {
  std::erase_if(entries_, [](const Entry& listed) { return listed.Gone(); });
  std::vector<Entry> open;
  for (const Entry& listed : entries_)
    if (listed.IsOpen()) open.push_back(listed);
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    // The way back usually closes the view, which changes the list: nothing is read after it.
    if (it->view) continue;
    UIScreen* screen = it->screen.get();
    UIBackKey* key = screen ? screen->gameObject().GetComponent<UIBackKey>() : it->key.get();
    if (key) return key->Press();
    MButton_Click* back = screen->backButton.get();
    if (!back && screen->ClosesOnBackgroundTap()) {
      screen->TapBackground();
      return true;
    }
    if (!back) continue;
    if (!back->interactable || !back->CanInteract()) return false;
    back->OnClickEvent.Invoke();
    return true;
  }
  return false;
}

void UIScreenStack::Update() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
  QA_TRACE(QaTrace::NoteInput("back"));
  GoBack();
}

namespace {

std::string WithoutCloneSuffix(std::string name) {
  for (const std::string suffix : {"(Clone)", " (Clone)"})
    while (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
      name.erase(name.size() - suffix.size());
  return name;
}

// The text on one line: runs of blanks and line breaks become one space.
std::string OneLine(const std::string& text) {
  std::string out;
  bool blank = false;
  for (const char c : text) {
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
      blank = !out.empty();
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    out += c;
  }
  return out;
}

// Whether a button component on `go` takes a tap now: a game button that is interactable, or a toolkit
// button that is, each let through by the input receivers.
bool TakesInput(engine::GameObject& go) {
  if (!go.activeInHierarchy()) return false;
  // A thing in the world is picked by a ray from the camera, which no input receiver or canvas group stops.
  if (const auto* target = go.GetComponent<UITapTarget>(); target && target->enabled()) return true;
  if (!UIUtils::CanInteract(go)) return false;
  // A button under a canvas group that takes no input (a hidden HUD part) takes no tap.
  if (!engine::ui::CanvasGroup::EffectiveInteractable(go.transform())) return false;
  for (engine::Component* c : go.GetAllComponents()) {
    if (!c->enabled()) continue;
    if (auto* game = dynamic_cast<MButton*>(c); game && game->interactable && game->CanInteract()) return true;
    if (auto* toolkit = dynamic_cast<engine::ui::Button*>(c); toolkit && toolkit->IsInteractable()) return true;
  }
  return false;
}

// Whether `go` shows a button that takes no tap now (one switched to not interactable, as the fight's start
// before a card stands in a slot, or one the input receivers leave out): it is active, its group is one the
// player can use, and it is not hidden away (a group at no alpha).
bool ShowsButtonOff(engine::GameObject& go) {
  if (!go.activeInHierarchy() || TakesInput(go)) return false;
  if (!engine::ui::CanvasGroup::EffectiveInteractable(go.transform())) return false;
  if (engine::ui::CanvasGroup::EffectiveAlpha(go.transform()) <= 0.01f) return false;
  return true;
}

// A shown text as a script reads it: plain, without its rich-text tags (an inline coin sprite, a colour).
std::string PlainLine(const engine::ui::Text& text) {
  return OneLine(text.richText ? engine::ui::RichText::Strip(text.text()) : text.text());
}

std::string LabelOf(engine::GameObject& go) {
  if (const auto* target = go.GetComponent<UITapTarget>(); target && target->enabled()) return target->label;
  for (engine::Component* c : go.GetAllComponents())
    if (const auto* labelled = dynamic_cast<const IUIScriptLabel*>(c); labelled && c->enabled())
      return OneLine(labelled->ScriptLabel());
  if (auto* game = go.GetComponent<MButton>(); game && game->buttonText && game->buttonText->gameObject().activeInHierarchy())
    if (std::string text = PlainLine(*game->buttonText); !text.empty()) return text;
  for (engine::ui::Text* text : go.GetComponentsInChildren<engine::ui::Text>())
    if (std::string line = PlainLine(*text); !line.empty()) return line;
  return {};
}

// The shown buttons under `root` that take input, in the order of the hierarchy, one per object. The first
// button of an object name is listed by that name alone, so the name a script uses stays the same when
// another button of that name shows (a second quest's drawer); the later ones carry their parent's name
// ("GoodPanel/Next"), and a place number when that is shared too ("Quests/QuestDrawer#2"). Each also
// answers to that longer form, which the first one has too.
std::vector<UIScreenStack::ViewButton> ButtonsUnder(engine::GameObject& root) {
  std::vector<engine::GameObject*> objects;
  const auto add = [&objects](engine::Component* c) {
    engine::GameObject* go = &c->gameObject();
    if (c->enabled() && std::find(objects.begin(), objects.end(), go) == objects.end() &&
        (TakesInput(*go) || ShowsButtonOff(*go)))
      objects.push_back(go);
  };
  for (MButton* b : root.GetComponentsInChildren<MButton>()) add(b);
  for (engine::ui::Button* b : root.GetComponentsInChildren<engine::ui::Button>()) add(b);
  for (UITapTarget* t : root.GetComponentsInChildren<UITapTarget>()) add(t);
  const auto nameOf = [](engine::GameObject& go) {
    const auto* target = go.GetComponent<UITapTarget>();
    return target && target->enabled() && !target->name.empty() ? target->name : WithoutCloneSuffix(go.name());
  };
  std::map<std::string, int> uses;
  for (engine::GameObject* go : objects) ++uses[engine::text::ToLowerInvariant(nameOf(*go))];
  std::vector<UIScreenStack::ViewButton> buttons;
  for (engine::GameObject* go : objects) {
    std::string name = nameOf(*go);
    std::string qualified = name;
    if (uses[engine::text::ToLowerInvariant(name)] > 1)
      if (engine::Transform* parent = go->transform().parent())
        qualified = WithoutCloneSuffix(parent->gameObject().name()) + "/" + name;
    const bool off = !TakesInput(*go);
    buttons.push_back(
        {std::move(name), LabelOf(*go), engine::Ref<engine::GameObject>(go), std::move(qualified), off});
  }
  // Qualified names still shared (two buttons under parents of one name) are told apart by their place.
  std::map<std::string, int> seen;
  std::set<std::string> named;
  for (auto& button : buttons) {
    const int n = ++seen[engine::text::ToLowerInvariant(button.qualified)];
    if (n > 1) button.qualified += "#" + std::to_string(n);
    if (!named.insert(engine::text::ToLowerInvariant(button.name)).second) button.name = button.qualified;
  }
  return buttons;
}

// Sends one pointer step to every enabled component of the handler object of `go` for T.
template <typename T, typename F>
void SendTo(engine::GameObject& go, F&& send) {
  engine::GameObject* target = engine::ui::EventSystem::GetEventHandler<T>(&go);
  if (!target) return;
  std::vector<engine::Ref<engine::Component>> handlers;
  for (engine::Component* c : target->GetAllComponents())
    if (c->enabled() && dynamic_cast<T*>(c)) handlers.emplace_back(c);
  for (auto& c : handlers)
    if (c) send(*dynamic_cast<T*>(c.get()));
}

}  // namespace

namespace {

// What the tap holder's answer for a held tap says it waits for: the name after "waits for " up to the end
// of its first clause, or "" when it holds the screen without naming anything.
std::string HeldFor(const std::string& answer) {
  static const std::string waits = "waits for ";
  const std::size_t at = answer.find(waits);
  if (at == std::string::npos) return {};
  const std::size_t from = at + waits.size();
  const std::size_t to = answer.find_first_of(",; ", from);
  return answer.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// Marks the buttons of `view` the tap holder holds a tap on (under the tutorial's cover, outside its lit
// hole) as taking no tap, and notes what the holder waits for.
void MarkHeld(UIScreenStack::View& view) {
  for (auto& button : view.buttons) {
    if (button.off || !button.object) continue;
    const std::optional<std::string> held = UIScreenStack::TapHeldOn(*button.object);
    if (!held) continue;
    button.off = true;
    std::string waitsFor = HeldFor(*held);
    if (!view.heldFor || view.heldFor->empty()) view.heldFor = std::move(waitsFor);
  }
}

// Where a view is drawn among the others, as the frame orders its canvases: overlay canvases over those seen
// through a camera, then by sorting layer, then by sorting order. A view outside every canvas ranks lowest.
std::array<int, 3> DrawRank(engine::GameObject& root) {
  engine::ui::Canvas* canvas = engine::ui::Canvas::FindCanvas(root.transform());
  if (!canvas) return {INT_MIN, INT_MIN, INT_MIN};
  engine::ui::Canvas& sorting = canvas->SortingCanvas();
  const bool overlay = sorting.rootCanvas().renderMode == engine::ui::RenderMode::ScreenSpaceOverlay;
  return {overlay ? 1 : 0, engine::ui::SortingLayers::ValueOf(sorting.sortingLayerID), sorting.sortingOrder};
}

}  // namespace

bool UIScreenStack::AnyButtonOn(const View& view) {
  return std::any_of(view.buttons.begin(), view.buttons.end(), [](const ViewButton& b) { return !b.off; });
}

std::optional<UIScreenStack::View> UIScreenStack::TopView() {
  std::erase_if(entries_, [](const Entry& listed) { return listed.Gone(); });
  std::optional<View> quiet;
  // A press may change the list: the open entries are read from a copy, the one drawn over the others
  // first (a screen that opened earlier on a higher canvas, such as the hero choice over the greeting, is
  // what the player sees), and among those drawn alike the one that opened last.
  struct Open {
    Entry entry;
    std::array<int, 3> rank;
  };
  std::vector<Open> listed;
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (!it->IsOpen()) continue;
    engine::GameObject& root =
        it->screen ? it->screen->gameObject() : it->view ? *it->view.get() : it->key->gameObject();
    listed.push_back({*it, DrawRank(root)});
  }
  std::stable_sort(listed.begin(), listed.end(), [](const Open& a, const Open& b) { return a.rank > b.rank; });
  for (const Open& open : listed) {
    const Entry* it = &open.entry;
    if (it->Gone()) continue;
    engine::GameObject& root =
        it->screen ? it->screen->gameObject() : it->view ? *it->view.get() : it->key->gameObject();
    View view{WithoutCloneSuffix(root.name()), ButtonsUnder(root), false, std::nullopt};
    if (AnyButtonOn(view)) {
      MarkHeld(view);
      return view;
    }
    if (!quiet) {
      view.buttons.clear();
      quiet = std::move(view);
    }
  }
  if (lowest_ && lowest_->activeInHierarchy()) {
    View view{WithoutCloneSuffix(lowest_->name()), ButtonsUnder(*lowest_.get()), true, std::nullopt};
    if (AnyButtonOn(view)) {
      MarkHeld(view);
      return view;
    }
  }
  return quiet;
}

std::string UIScreenStack::ButtonList(const View& view) {
  std::string out;
  for (const auto& button : view.buttons) {
    if (!out.empty()) out += ", ";
    out += button.name;
    if (!button.label.empty() && engine::text::ToLowerInvariant(button.label) != engine::text::ToLowerInvariant(button.name))
      out += " \"" + button.label + "\"";
    if (button.off) out += " (off)";
  }
  if (out.empty()) return "none";
  if (view.heldFor)
    out += view.heldFor->empty() ? "; the tutorial holds the screen" : "; the tutorial waits for " + *view.heldFor;
  return out;
}

const UIScreenStack::ViewButton* UIScreenStack::FindButton(const View& view, const std::string& name) {
  const std::string wanted = engine::text::ToLowerInvariant(OneLine(name));
  for (const auto& button : view.buttons)
    if (engine::text::ToLowerInvariant(button.name) == wanted) return &button;
  for (const auto& button : view.buttons)
    if (engine::text::ToLowerInvariant(button.qualified) == wanted) return &button;
  for (const auto& button : view.buttons)
    if (!button.label.empty() && engine::text::ToLowerInvariant(button.label) == wanted) return &button;
  return nullptr;
}

namespace {
UIScreenStack::TapHolder* tapHolder = nullptr;
}  // namespace

void UIScreenStack::SetTapHolder(TapHolder* holder) { tapHolder = holder; }

void UIScreenStack::ClearTapHolder(const TapHolder* holder) {
  if (tapHolder == holder) tapHolder = nullptr;
}

std::optional<std::string> UIScreenStack::TapHeldOn(engine::GameObject& control) {
  return tapHolder ? tapHolder->HoldsTapOn(control) : std::nullopt;
}

bool UIScreenStack::Press(engine::GameObject& button) {
  if (!TakesInput(button) || TapHeldOn(button)) return false;
  if (const auto* target = button.GetComponent<UITapTarget>(); target && target->enabled()) return target->Tap();
  const engine::Ref<engine::GameObject> held(&button);
  engine::ui::PointerEventData tap;
  tap.position = engine::ui::RectTransformUtility::WorldToScreenPoint(nullptr, button.transform().position());
  tap.pressPosition = tap.position;
  tap.eligibleForClick = true;
  tap.clickCount = 1;
  tap.pointerPress = &button;
  tap.rawPointerPress = &button;
  tap.pointerClick = &button;
  SendTo<engine::ui::IPointerDownHandler>(button, [&](auto& h) { h.OnPointerDown(tap); });
  if (!held) return true;
  SendTo<engine::ui::IPointerUpHandler>(button, [&](auto& h) { h.OnPointerUp(tap); });
  if (!held) return true;
  SendTo<engine::ui::IPointerClickHandler>(button, [&](auto& h) { h.OnPointerClick(tap); });
  return true;
}
