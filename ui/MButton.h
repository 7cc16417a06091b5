#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/MTimer.h"
#include "core/ObjectRegistry.h"
#include "content/AssetReference.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventSystem.h"
#include "ui/MButtonData.h"
#include "ui/UIAction.h"

namespace engine {
class RectTransform;
}
namespace engine::ui {
class Graphic;
class Image;
class Text;
}  // namespace engine::ui

// The game's touch button: one pressed look (a tint over all its graphics and a slight shrink), one
// disabled look, an optional press sound and registry id, and set-up through MButtonData.
class MButton : public engine::Component,
                public IRegistryObject,
                public engine::ui::IPointerClickHandler,
                public engine::ui::IPointerDownHandler,
                public engine::ui::IPointerUpHandler,
                public engine::ui::IPointerExitHandler {
 public:
  enum class State { None = 0, Pressed = 1 };

  std::string id;
  bool hasRegistered = false;
  engine::Color pressedTint{0.75f, 0.75f, 0.75f, 1.5f};
  engine::Color disabledTint{0.5f, 0.5f, 0.5f, 1.0f};
  float pressedScale = 0.95f;
  std::vector<engine::Ref<engine::ui::Text>> buttonTextList;
  engine::Ref<engine::ui::Image> buttonFaceImage;
  std::optional<AssetReference> clickSoundRef;
  bool interactable = true;
  bool canChangeState = true;
  engine::Ref<engine::RectTransform> rootT;
  engine::Ref<engine::ui::Text> buttonText;
  engine::Ref<engine::ui::Image> buttonImage;
  std::map<engine::ui::Graphic*, engine::Color> startColors;
  std::vector<engine::Ref<engine::ui::Graphic>> allGraphics;
  engine::Vector2 startScale{1, 1};
  State state = State::None;
  MButtonData::Flags flags = MButtonData::Flags::None;
  engine::Vector2 startPressPosition;
  std::vector<UIAction> actionsToRemove;

  // Same concrete class and same scene object.
  virtual bool Equals(const MButton* other) const;
  void SetData(const std::any& data) override;
  std::any GetData() override;

  virtual void Init(const MButtonData& data);
  virtual void Refresh(const MButtonData& data);
  void SetText(const std::optional<std::string>& text);
  void SetTextList(const std::optional<std::vector<std::string>>& textList);
  virtual void SetBackgroundColor(engine::Color color);
  virtual void SetInteractable(bool enable, bool force = false);
  void Enable(bool enable);
  void SetFlags(MButtonData::Flags value) { flags = value; }
  void SetAndUpdateChildGraphics(engine::ui::Graphic* graphic, engine::Color defaultColor);
  void ResetButton();
  void RegisterAs(const std::string& newId);
  void Unregister();
  bool CanInteract() const;

  void OnPointerClick(engine::ui::PointerEventData& e) override;
  void OnPointerDown(engine::ui::PointerEventData& e) override;
  void OnPointerUp(engine::ui::PointerEventData& e) override;
  void OnPointerExit(engine::ui::PointerEventData& e) override;

  // Every id the button registered under; the registry keeps an earlier id's entry on a re-registration,
  // so each is released (when it still holds this button) before the button goes.
  const std::set<std::string>& registeredIds() const { return registeredIds_; }
  // Takes the current colour of every child graphic as its normal colour, so a press tints from it.
  void CacheAllGraphicsStartColor() { CacheGraphics(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

  void ApplyCommon(const MButtonData& data);
  void CacheGraphics();
  void Tint(engine::Color tint);
  void Press();
  void Unpress();
  // The largest press-to-release distance that still counts as a tap: 2.5 % of the larger screen side.
  static float TapDistance();
  // Applies a handler change of `data` to `list` (Set also replaces by nothing).
  static void ApplyChange(UIActionList& list, const MButtonData& data);
  // Runs `list`, then removes the one-shot handlers it held.
  void Fire(UIActionList& list);

 private:
  void PlayClickSound();
  void ApplyScale(engine::Vector2 scale);
  bool graphicsCached_ = false;
  std::set<std::string> registeredIds_;
};

// Fires on a tap; a release farther than the tap distance from its press is a drag and is ignored.
class MButton_Click : public MButton {
 public:
  UIActionList OnClickEvent;
  UIActionList OnAdditionalClickEvent;

  void OnClickSet(UIAction handler) { OnClickEvent.Set(std::move(handler)); }
  void OnClickAdd(UIAction handler, bool oneTime = false);
  void OnClickRemove(const UIAction& handler) { OnClickEvent.Remove(handler); }
  void AdditionalOnClickSet(UIAction handler) { OnAdditionalClickEvent.Set(std::move(handler)); }

  void Init(const MButtonData& data) override;
  void Refresh(const MButtonData& data) override;
  void SetBackgroundColor(engine::Color color) override;
  void OnPointerClick(engine::ui::PointerEventData& e) override;
};

// Fires at once on touch, then again after `clickDelay`, each following wait `clickDelayFactor` times the
// previous one, until released.
class MButton_Hold : public MButton {
 public:
  float clickDelay = 0;
  float clickDelayFactor = 1;
  UIActionList OnHoldEvent;
  MTimer timer;

  void OnHoldSet(UIAction handler) { OnHoldEvent.Set(std::move(handler)); }
  void OnHoldAdd(UIAction handler) { OnHoldEvent.Add(std::move(handler)); }
  void OnHoldRemove(const UIAction& handler) { OnHoldEvent.Remove(handler); }
  void Click() { OnHoldEvent.Invoke(); }

  void Init(const MButtonData& data) override;
  void Refresh(const MButtonData& data) override;
  void OnPointerDown(engine::ui::PointerEventData& e) override;

 protected:
  void Update() override;
};

// Fires on touch and on release (a release within the tap distance of the press, also off the button).
class MButton_Press : public MButton {
 public:
  UIActionList OnPressEvent;
  UIActionList OnUnpressEvent;

  void OnPressSet(UIAction handler) { OnPressEvent.Set(std::move(handler)); }
  void OnPressAdd(UIAction handler, bool oneTime = false);
  void OnPressRemove(const UIAction& handler) { OnPressEvent.Remove(handler); }
  void OnUnpressSet(UIAction handler) { OnUnpressEvent.Set(std::move(handler)); }
  void OnUnpressAdd(UIAction handler, bool oneTime = false);
  void OnUnpressRemove(const UIAction& handler) { OnUnpressEvent.Remove(handler); }

  void Init(const MButtonData& data) override;
  void Refresh(const MButtonData& data) override;
  void SetBackgroundColor(engine::Color color) override;
  void OnPointerDown(engine::ui::PointerEventData& e) override;
  void OnPointerUp(engine::ui::PointerEventData& e) override;

 private:
  bool WithinTap(const engine::ui::PointerEventData& e) const;
};
