#pragma once

#include <memory>
#include <optional>

#include "content/AssetReference.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "ui/UIScreen.h"
#include "ui/tutorial/EPlaceHolder.h"
#include "ui/tutorial/TutorialFocusTarget.h"

class GameEventImagesDB;
class GameEventSO;
class MButton_Click;
struct GameEventWindowData;
namespace engine {
class GameObject;
class Sprite;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// The full screen that announces a started board event: its text and values on the good panel (good and
// neutral events) or the bad one, and one of its pictures, picked at random. Either panel's button closes
// it. While it is open the hero token views the card and the HUD is in its tile state.
class GameEventScreen : public UIScreen {
 public:
  // Replaced in the localized key text by the event's additional text.
  static constexpr const char* ReplacedValueText = "{0}";

  // Set by the view's template.
  AssetReference _gameEventImagesAssetRef;
  engine::Ref<engine::GameObject> _goodPanel;
  engine::Ref<engine::ui::Text> _goodContentText;
  engine::Ref<engine::ui::Text> _goodValuesText;
  engine::Ref<engine::GameObject> _badPanel;
  engine::Ref<engine::ui::Text> _badContentText;
  engine::Ref<engine::ui::Text> _badValuesText;
  engine::Ref<engine::ui::Image> _contentImage;
  engine::Ref<MButton_Click> _goodButton;
  engine::Ref<MButton_Click> _badButton;

  // Raised by every close, after the screen's own close steps.
  engine::Event<> Hidden;

  // Opens the screen, then draws the event without waiting for its picture.
  void Open(const std::shared_ptr<GameEventWindowData>& data);
  // The close button of the panel shown, as the tutorial's target; none before the first draw.
  std::optional<TutorialFocusTarget> GetTutorialFocusTarget(EPlaceHolder clickablePlace);
  // The picture shows `sprite`; none hides it.
  void SetImage(std::shared_ptr<engine::Sprite> sprite);

  MButton_Click* activeCloseButton() const { return _activeCloseButton.get(); }
  // The images database once one draw has loaded it.
  const GameEventImagesDB* imagesDb() const { return _imagesDb.get(); }

 protected:
  void Init() override;
  void OnShow() override;
  void OnHide() override;
  void OnDestroy() override;

 private:
  static engine::Task<> Draw(engine::Ref<GameEventScreen> self, std::shared_ptr<GameEventSO> gameEvent);
  void DrawTexts(const GameEventSO& gameEvent);

  engine::Ref<MButton_Click> _activeCloseButton;
  std::shared_ptr<const GameEventImagesDB> _imagesDb;
};
