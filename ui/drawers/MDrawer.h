#pragma once

#include <any>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ui/drawers/DrawerData.h"

namespace engine {
class GameObject;
class RectTransform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class MButton;
class MProgressbar;
class ProgressBarColorFlash;

// The generic row or card drawer: its template gives ordered slots of images, labels, buttons and bars,
// and one call fills them from a loose list of values, each value going to the next free slot of its
// kind. Values: a picture (std::shared_ptr<engine::Sprite>), an ImageData, a text (std::string or a
// literal), a TextData, an MButtonData, a float (or double) for a bar. Empty values are skipped; a value
// whose kind has no free slot left, or of any other kind, is dropped. Slots given no value keep what
// they showed.
class MDrawer : public engine::Component {
 public:
  using Values = std::vector<std::any>;

  engine::Ref<engine::RectTransform> rootT;
  engine::Ref<ProgressBarColorFlash> _pColFlasher;
  std::vector<engine::Ref<engine::ui::Image>> imageArray;
  std::vector<engine::Ref<engine::ui::Text>> textArray;
  std::vector<engine::Ref<MButton>> buttonArray;
  std::vector<engine::Ref<MProgressbar>> progressbarArray;
  engine::Ref<engine::ui::Image> _progressbarImage;
  int imageArrayCounter = 0;
  int textArrayCounter = 0;
  int buttonArrayCounter = 0;
  int progressbarArrayCounter = 0;

  // Hides the root and fills the slots; buttons are set up with their Init. Callers then call Draw.
  void Init(const Values& objects);
  // Fills the slots keeping the root's visibility; buttons are set up with their Refresh.
  void Refresh(const Values& objects);
  void Draw();

  // Expects an index below the number of button slots.
  MButton* GetButton(int index) const;
  void SetProgress(float value);
  void SetProgressColor(engine::Color color);
  // The colour, then the flash of the bar when there is a flash effect.
  void SetProgressbarColor(engine::Color color);
  engine::RectTransform* rectTransform() const;

 private:
  void Fill(const Values& objects, bool init);
  void Take(const std::any& value, bool init);
  // The next slot of a kind, or null once all are used; a slot the template left empty is logged and used.
  template <typename T>
  T* Next(const std::vector<engine::Ref<T>>& slots, int& counter, const char* kind);
  bool HasFree(std::size_t count, int counter) const { return static_cast<std::size_t>(counter) < count; }
};

// A drawer with a switchable effect object.
class MDrawerWithEffect : public MDrawer {
 public:
  engine::Ref<engine::GameObject> visualEffect;

  void SetEffectActive(bool isActive);
  bool IsEffectActive() const;
  engine::GameObject* GetVisualEffect() const { return visualEffect.get(); }
};
