#pragma once

#include <memory>

#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ui/widgetslots/ILockableWidget.h"

namespace engine {
class Sprite;
class Transform;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine

// The piggy bank's own part of its HUD widget: the open button and the icon that shows how full it is.
class PiggyBankHudUiView : public engine::Component, public ILockableWidget {
 public:
  engine::Ref<engine::ui::Button> _openButton;
  engine::Ref<engine::ui::Image> _iconImage;
  std::shared_ptr<engine::Sprite> _spriteDefault;
  std::shared_ptr<engine::Sprite> _spriteMilestone1;
  std::shared_ptr<engine::Sprite> _spriteMilestone2;

  engine::rx::Observable<engine::rx::Unit> OnOpenRequested() const { return _onOpenRequested.AsObservable(); }
  void SetIconSprite(const std::shared_ptr<engine::Sprite>& sprite);
  void SetDefaultIcon() { SetIconSprite(_spriteDefault); }
  void SetMilestone1Icon() { SetIconSprite(_spriteMilestone1); }
  void SetMilestone2Icon() { SetIconSprite(_spriteMilestone2); }
  void SetOpenPiggyBankButtonVisible(bool visible);
  void SetLocked(bool locked) override;
  // Under `parent`, keeping its place on screen.
  void MovePiggyBankButtonToSlotParent(engine::Transform* parent);
  // Under `parent`, keeping its local placement, and shown.
  void MoutOpenButtonToWidgetSlot(engine::Transform* parent);
  // Back under the widget, keeping its local placement, and hidden.
  void ReturnOpenButtonFromWidgetSlot();

  // The sprite on the icon now, for the tests.
  const engine::Sprite* IconSprite() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  mutable engine::rx::Subject<engine::rx::Unit> _onOpenRequested;
  engine::rx::Disposable _clickSubscription;
};
