#pragma once

#include <map>
#include <vector>

#include "core/DeviceLanguage.h"
#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/task/TaskFwd.h"

class MButton_Click;
namespace engine {
class RectTransform;
namespace ui {
class CanvasGroup;
class Image;
class Text;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace Settings {

// One row of the language list: the language's flag and name and the mark of the chosen one.
class LanguageItemDrawer final : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> languageText;
  engine::Ref<engine::ui::Image> flagImage;
  engine::Ref<MButton_Click> button;
  engine::Ref<engine::ui::Toggle> selectToggle;
  bool isSelected = false;

  void Draw(DeviceLanguage language);
  void Select(bool select);
  // Raised when the player taps a row that is not marked.
  engine::Event<>& OnLanguageSelected() { return onLanguageSelected; }
  // What a tap does: nothing on the marked row, else marks it and raises OnLanguageSelected.
  void Tap();

 protected:
  void Start() override;

 private:
  engine::Event<> onLanguageSelected;
};

// The pop-up list of the game's languages; a tap on a row stores its index, closes the list and switches
// the game's language at once.
class LanguagePanel final : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> view;
  engine::Ref<engine::ui::CanvasGroup> viewCanvasGroup;
  engine::Ref<engine::RectTransform> languagesParent;
  engine::Template itemDrawerPrefab;
  engine::Ref<MButton_Click> closeButton;

  std::map<int, engine::Ref<LanguageItemDrawer>> drawers;
  std::vector<DeviceLanguage> locales;
  int selectedLocale = -1;

  void Show();
  void Hide();
  // Stores and switches to the language at `index`; started by a row, nobody awaits it.
  engine::Task<> Select(int index);

 protected:
  void Start() override;

 private:
  void DrawRows();
};

}  // namespace Settings
