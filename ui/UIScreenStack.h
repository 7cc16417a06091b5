#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
}
class UIBackKey;
class UIScreen;

// The screens of the UI kit that are open, in the order they opened, and the one listener of the back key
// (Escape; the backends deliver the platform's back button as Escape too).
//
// A press acts as a tap on the back button of the window on top: it goes to the topmost open screen that
// has a back button, whose click action runs when the button takes input (interactable, and nothing such
// as a blocking state or a tutorial focus stops it); when the button takes no input, nothing happens, as a
// tap on it would do nothing either. A screen without a back button that closes on a tap on its background
// goes back as that tap does (nothing while the tap would be ignored). A screen with neither (a HUD panel, a
// message strip) offers no way back and leaves the press to the screen below it. A screen whose object holds a UIBackKey goes
// back through that key instead, and the views that are not screens stand in the same list through their
// own UIBackKey; both take every press that reaches them. One press acts on one view at most. The debug
// console keeps the Escape that closes it to itself: that press never reaches the input.
//
// The stack lives on its own object in the persistent scene, found or made by the first screen that
// opens, so every scene of the world shares one list without static state; it goes with the world.
class UIScreenStack final : public engine::Component {
 public:
  // The current world's stack; null while none was made or outside a running world.
  static UIScreenStack* Find();
  // The current world's stack, made when there is none; null outside a running world.
  static UIScreenStack* Ensure();

  // Puts the screen on top (moving it there when listed already).
  void Opened(UIScreen& screen);
  void Closed(UIScreen& screen);
  void Opened(UIBackKey& view);
  void Closed(UIBackKey& view);
  // A view that takes taps but offers no way back (a fight's HUD): listed for TopView while its object is
  // active; the back key passes over it to the view below, as over a screen with neither way back.
  void OpenedView(engine::GameObject& view);
  void ClosedView(engine::GameObject& view);
  // The view beneath every other (the board's HUD): TopView names it while no listed view above it shows a
  // button that takes a tap; it is never listed, so the back key never reaches it (Escape with nothing open
  // does nothing). Null clears it; ClearLowestView clears it only while it is `view`.
  void SetLowestView(engine::GameObject* view);
  void ClearLowestView(engine::GameObject& view);
  // The listed screens that are open now, lowest first. A listed screen whose root was switched off
  // behind its back (a hidden parent) is left out while it stays off.
  std::vector<UIScreen*> OpenScreens();
  // Hands one back-key press to the views as described above; true when a way back ran.
  bool GoBack();
  // Calls `visit(GameObject&)` with the object of every listed view that is open now (a screen's content
  // root, else the screen's or back key's own object), lowest first; allocates nothing, so a frame may ask.
  template <class Visit>
  void ForEachOpenView(Visit&& visit) {
    for (const Entry& listed : entries_)
      if (!listed.Gone() && listed.IsOpen()) visit(ViewObjectOf(listed));
  }

  // What a script sees of the open views and presses on them (the console's ui_press): a shown button,
  // named by its object's name, and the text it shows without rich-text tags (or a thing in the world the
  // player taps, see UITapTarget, by its own name and label); `off` when it takes no tap
  // now (not interactable, or under the tutorial's cover outside its lit hole), as the player sees it dimmed
  // or covered. The first
  // button of a name keeps it when others of that name show; the later ones are named by the qualified
  // form, their parent's name before theirs ("GoodPanel/Next", "Quests/QuestDrawer#2" when the parents share
  // a name too), which the first one also answers to.
  struct ViewButton {
    std::string name;
    std::string label;
    engine::Ref<engine::GameObject> object;
    std::string qualified;
    bool off = false;
  };
  struct View {
    // The view's object name without the "(Clone)" of a copied template.
    std::string name;
    std::vector<ViewButton> buttons;
    // The lowest view (see SetLowestView): the board a script plays on, not a screen that waits for it.
    bool lowest = false;
    // While the tap holder holds a tap on one of the buttons: what it waits for instead (the lit control's
    // name, or the place it looks for), or "" while it holds the whole screen until its step goes on.
    std::optional<std::string> heldFor;
  };
  // The topmost open view that has a button that takes input (held by the tap holder or not); else the
  // lowest view when it has one; else the topmost open view with none; nullopt when no view is open.
  std::optional<View> TopView();
  // The view's buttons as one line: `Name "Label"`, comma-separated ("none" without any), each that takes
  // no tap marked `(off)`; while the tap holder holds some, it ends with what the holder waits for
  // ("; the tutorial waits for EnterTileButton", "; the tutorial holds the screen").
  static std::string ButtonList(const View& view);
  // Whether one of the view's buttons takes a tap now.
  static bool AnyButtonOn(const View& view);
  // The button of `view` that `name` names (its name, ignoring case, else its qualified name, else its
  // label); null when none does.
  static const ViewButton* FindButton(const View& view, const std::string& name);
  // A tap on `button`: its object is pressed, released and clicked where it stands, as the pointer does
  // when it goes down and up over it. False when the button is gone or takes no input now, or when the tap
  // holder holds a tap on it (see below), as it holds the player's tap there.
  static bool Press(engine::GameObject& button);

  // What lies over every view and may take a tap for itself (the tutorial's screen cover): for the control
  // a tap is meant for, the text naming what it waits for instead when a tap there would be held now;
  // nullopt when the tap reaches the control. One holder is set at a time.
  class TapHolder {
   public:
    virtual ~TapHolder() = default;
    virtual std::optional<std::string> HoldsTapOn(engine::GameObject& control) = 0;
  };
  static void SetTapHolder(TapHolder* holder);
  // Forgets `holder` when it is the one set.
  static void ClearTapHolder(const TapHolder* holder);
  // What the set holder answers for a tap on `control` now; nullopt without a holder.
  static std::optional<std::string> TapHeldOn(engine::GameObject& control);

 protected:
  void Update() override;

 private:
  // One opened view: a screen, or a view that is not one through its back key.
  struct Entry {
    engine::Ref<UIScreen> screen;
    engine::Ref<UIBackKey> key;
    engine::Ref<engine::GameObject> view;
    bool Gone() const { return !screen && !key && !view; }
    bool IsOpen() const;
  };
  std::vector<Entry> entries_;
  engine::Ref<engine::GameObject> lowest_;
  // A screen's content root's object (else the screen's own), the back key's object, or the view.
  static engine::GameObject& ViewObjectOf(const Entry& listed);
};

// Makes its object the stack's lowest view while it is enabled (see UIScreenStack::SetLowestView).
class UIScreenStackLowestView final : public engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};
