// The dialogue window's view on the overlay: a dim, a portrait on each side, a line panel per side with the
// speaker's name, a tap anywhere to go on, and the tester's language button. Its animator comes from the
// shipped content (states and their events); the panels' show and hide poses are added here.
#include <exception>
#include <memory>
#include <string>

#include "board/dialogue/DialogueWindow.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorControllerJson.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/OverlayUI.h"
#include "ui/UINodes.h"

namespace {

namespace ui = engine::ui;
using engine::Vector2;

// The name is joined to the content folder in ReadController, so the file has to sit directly in
// that folder.
constexpr const char* kAnimatorFile = "dialogue_window.json";
constexpr engine::Color kPanel{0.97f, 0.95f, 0.9f, 1};
constexpr engine::Color kInk{0.12f, 0.12f, 0.15f, 1};
constexpr engine::Color kName{0.62f, 0.2f, 0.12f, 1};
constexpr engine::Color kButton{1, 0.78f, 0.25f, 1};

// The states the window plays, for a content file that is missing or unreadable.
constexpr const char* kBuiltInAnimator = R"({"name": "DialogueWindow", "layers": [{"defaultState": "Idle", "states": [
  {"name": "Idle", "length": 1},
  {"name": "Show_Left", "length": 0.25, "events": [{"time": 0.05, "function": "OnCharacterAnimEvent"}]},
  {"name": "Show_Right", "length": 0.25, "events": [{"time": 0.05, "function": "OnCharacterAnimEvent"}]},
  {"name": "Hide_Left", "length": 0.2},
  {"name": "Hide_Right", "length": 0.2},
  {"name": "Character_Left", "length": 0.25, "events": [{"time": 0.05, "function": "OnCharacterAnimEvent"}]},
  {"name": "Character_Right", "length": 0.25, "events": [{"time": 0.05, "function": "OnCharacterAnimEvent"}]},
  {"name": "Character_None", "length": 0.25, "events": [{"time": 0.05, "function": "OnCharacterAnimEvent"}]}
]}]})";

// Returns the shipped controller if its file can be read, parsed and converted. A std::exception
// from any of the three steps ends in a warning and the built-in states, so a missing file and a
// broken one are handled alike.
engine::AnimatorControllerPtr ReadController() {
  const std::string path = engine::Application::AppDataPath() + "/content/" + kAnimatorFile;
  try {
    return engine::ReadAnimatorController(engine::json::Parse(engine::fs::ReadAllText(path)));
  } catch (const std::exception& e) {
    engine::Log::Warning("[DialogueWindow] " + path + " is unreadable (" + e.what() + "): the built-in states are used.");
  }
  // This parse stands outside the try block: an error in the built-in text would reach the caller
  // of inst(), so the text has to stay valid when it is edited.
  return engine::ReadAnimatorController(engine::json::Parse(kBuiltInAnimator));
}

// Makes a curve that switches the node at the path on or off, with one key at the clip's start and
// one at its end. Equal values hold the node in one state for the whole clip.
engine::ClipCurve Active(const std::string& path, float from, float to, float length) {
  return {path, engine::ClipProperty::Active, engine::AnimationCurve({{0, from}, {length, to}}), {}, {}};
}

// A show pops its panel in; a hide keeps it a moment, then puts it away.
engine::AnimatorControllerPtr WithPoses(const engine::AnimatorController& read) {
  // Copying the controller copies its layers and states, but each state's clip is a pointer and
  // still leads to the clip of the controller passed in.
  auto controller = std::make_shared<engine::AnimatorController>(read);
  // The paths start below the object that carries the animator, so they must match the node names
  // "Content", "PanelLeft" and "PanelRight" given in inst() and LinePanel. A rename on one side
  // only would leave the curves without a target.
  constexpr const char* kLeft = "Content/PanelLeft";
  constexpr const char* kRight = "Content/PanelRight";
  for (engine::AnimatorControllerLayer& layer : controller->layers)
    for (engine::AnimatorState& state : layer.states) {
      if (!state.clip) continue;
      // The curves go into a copy of the clip. Added to the shared clip, they would also change
      // the controller passed in and any other state that uses the same clip.
      auto clip = std::make_shared<engine::AnimationClip>(*state.clip);
      const float length = clip->length;
      const bool right = state.name == "Show_Right" || state.name == "Character_Right";
      // Character_None counts as left, so a line without a side still has one panel up.
      const bool left = state.name == "Show_Left" || state.name == "Character_Left" || state.name == "Character_None";
      if (left || right) {
        const char* shown = left ? kLeft : kRight;
        clip->curves.push_back(Active(shown, 1, 1, length));
        // The opposite panel is held off for the whole clip, so a change of side clears it even
        // when its hide state was not played.
        clip->curves.push_back(Active(left ? kRight : kLeft, 0, 0, length));
        // The pop follows the clip's own length. With 0.25 seconds the scale starts at 0.9, passes
        // 1.03 at 0.15 seconds and settles at 1 at 0.25. The last key has to be 1, or the panel
        // would end at the wrong size.
        for (auto axis : {engine::ClipProperty::LocalScaleX, engine::ClipProperty::LocalScaleY})
          clip->curves.push_back(
              {shown, axis, engine::AnimationCurve({{0, 0.9f}, {length * 0.6f, 1.03f}, {length, 1}}), {}, {}});
      } else if (state.name == "Hide_Left" || state.name == "Hide_Right") {
        // A hide touches its own panel only. States with other names, such as Idle, get no curves
        // here.
        clip->curves.push_back(Active(state.name == "Hide_Left" ? kLeft : kRight, 1, 0, length));
      }
      state.clip = std::move(clip);
    }
  return controller;
}

// The two labels of a panel that the window writes to. The pointers own nothing; the labels belong
// to the panel's nodes.
struct Side {
  ui::Text* name = nullptr;
  ui::Text* line = nullptr;
};

// Builds one line panel. Both sides get the same rectangle at the bottom centre, so the clips must
// keep only one of them active; the side changes nothing but the alignment of the speaker's name.
Side LinePanel(const std::string& name, engine::Transform& parent, bool right) {
  auto& panel = ui_nodes::Node(name, parent, {0.5f, 0}, {0.5f, 0}, {0, 300}, {1000, 380});
  ui_nodes::Plate(panel, kPanel);
  auto& speaker = ui_nodes::Label("Name", panel, {0, 1}, {1, 1}, {0, -46}, {-80, 64}, 46, kName,
                                  right ? ui::TextAlignment::Right : ui::TextAlignment::Left);
  speaker.fontStyle = ui::FontBold;
  auto& line = ui_nodes::Label("Line", panel, {0, 0}, {1, 1}, {0, -30}, {-80, -130}, 42, kInk,
                               ui::TextAlignment::Left);
  line.enableWordWrapping = true;
  auto& more = ui_nodes::Label("More", panel, {1, 0}, {1, 0}, {-70, 44}, {80, 60}, 44, kName);
  more.SetText(">>");
  // Starts switched off, until a show or character state's curve turns the panel on.
  panel.gameObject().SetActive(false);
  return {&speaker, &line};
}

// Builds one portrait square in a bottom corner, mirrored by side: x is 250 from the left edge or
// -250 from the right. It starts clear and inactive, so no blank plate is seen before a sprite is
// set.
ui::Image& Portrait(const std::string& name, engine::Transform& parent, bool right) {
  const Vector2 anchor{right ? 1.0f : 0.0f, 0};
  auto& rt = ui_nodes::Node(name, parent, anchor, anchor, {right ? -250.0f : 250.0f, 700}, {440, 440});
  auto& image = ui_nodes::Plate(rt, {1, 1, 1, 0});
  // Keeps a sprite that is not square from being stretched into the 440 by 440 box.
  image.preserveAspect = true;
  rt.gameObject().SetActive(false);
  return image;
}

}  // namespace

// Returns the live window if there is one; otherwise builds the node tree, wires the parts into a
// new window, wakes it and hands it to the overlay. Later nodes lie over earlier ones, so the
// order of the calls matters.
DialogueWindow& DialogueWindow::inst() {
  if (DialogueWindow* live = Current()) return *live;
  OverlayUI& overlay = OverlayUI::inst();
  engine::GameObject& go = ui_nodes::Stretch(ObjectName, overlay.transform()).gameObject();
  // Made inactive, so that its fields are set before it wakes.
  go.SetActive(false);
  auto& content = ui_nodes::Stretch("Content", go.transform());
  // The content has its own switch, apart from the window's object: the window can be awake while
  // nothing of it is seen.
  content.gameObject().SetActive(false);
  auto& group = content.gameObject().AddComponent<ui::CanvasGroup>();
  auto& background = ui_nodes::Plate(ui_nodes::Stretch("Background", content), {0, 0, 0, 0.55f});
  auto& left = Portrait("LeftCharacter", content, false);
  auto& right = Portrait("RightCharacter", content, true);
  // A tap anywhere goes on; the face is clear, the dim under it shows or not.
  auto& skip = ui_nodes::PlainButton(ui_nodes::Stretch("Skip", content), {1, 1, 1, 0});
  const Side leftSide = LinePanel("PanelLeft", content, false);
  const Side rightSide = LinePanel("PanelRight", content, true);
  // Made after the full-screen skip button so that it lies above it; underneath, its taps would go
  // to the skip button.
  auto& languageRect = ui_nodes::Node("ChangeLanguage", content, {1, 1}, {1, 1}, {-130, -260}, {200, 90});
  auto& language = ui_nodes::PlainButton(languageRect, kButton);
  ui_nodes::Label("Label", languageRect, {0, 0}, {1, 1}, {}, {}, 36, kInk).SetText("Lang");

  auto& animator = go.AddComponent<engine::Animator>();
  // The controller is set while the object is still inactive, so the states are in place before
  // the window wakes. Without a controller the animator is left as it was made.
  if (engine::AnimatorControllerPtr controller = ReadController()) animator.SetController(WithPoses(*controller));
  auto& window = go.AddComponent<DialogueWindow>();
  window.contentRootT = &content;
  window._skipButton = &skip;
  window._changeLanguageButton = &language;
  window._nameLText = leftSide.name;
  window._nameRText = rightSide.name;
  window._dialogueLText = leftSide.line;
  window._dialogueRText = rightSide.line;
  window._leftCharacter = &left;
  window._rightCharacter = &right;
  window._background = &background;
  window._rootGroup = &group;
  window._animator = &animator;
  // Waking comes after the last assignment above, since the window's start code may use any of
  // these parts.
  go.SetActive(true);
  // The overlay gets the pointer only after the window has woken, so code that runs during the
  // wake does not find it there yet.
  overlay.dialogueWindow = &window;
  return window;
}
