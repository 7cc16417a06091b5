#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ui/tutorial/EPlaceHolder.h"
#include "ui/tutorial/TutorialFocusTarget.h"

class ILocalization;
class IQuestTriggerLocalizationController;
class ObservedButton;
class Quest;
namespace engine {
class Animation;
class GameObject;
class RectTransform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// One running quest in the HUD's quest list: its title, a progress bar, its goal's icon and a completed
// look. A tap opens the quest's details window, whose claim completes the quest.
class QuestDrawerView : public engine::Component {
 public:
  static constexpr const char* QuestdescfullTable = "QuestDescFull/";

  engine::Ref<engine::RectTransform> rootT;
  engine::Ref<engine::GameObject> _completeGroup;
  engine::Ref<engine::GameObject> _incompleteGroup;
  engine::Ref<engine::ui::Text> _descText;
  engine::Ref<engine::ui::Image> _progressbar;
  engine::Ref<engine::ui::Image> _icon;
  engine::Ref<ObservedButton> _button;
  engine::Ref<engine::Animation> _animation;
  // The tutorial's target when the entry has no button of its own.
  std::optional<TutorialFocusTarget> PlaceHolderData;

  // The id of the quest drawn last.
  const std::string& QuestId() const { return questId_; }
  void Setup(std::shared_ptr<IQuestTriggerLocalizationController> texts) { texts_ = std::move(texts); }
  const std::shared_ptr<IQuestTriggerLocalizationController>& QuestTriggerLocalization() const { return texts_; }

  // Draws the quest; binds the tap on the first draw of an initialised quest.
  void Draw(const Quest& quest);
  // Opens the details window of `quest` under the title `title`.
  void OpenQuestScreen(const Quest& quest, const std::string& title);
  // Writes the quest's title into this entry and opens its details window.
  void OpenQuestWindow(const Quest& quest);
  std::optional<TutorialFocusTarget> GetTutorialFocusTarget(EPlaceHolder place);

 protected:
  void OnDestroy() override;

 private:
  std::string Title(const Quest& quest) const;
  static std::string Shown(const std::string& title, const std::string& id);

  // The taps bound by this entry; a copy of the entry starts with none.
  struct Taps {
    engine::rx::CompositeDisposable set;
    Taps() = default;
    Taps(const Taps&) {}
    Taps& operator=(const Taps&) { return *this; }
  };

  std::string questId_;
  std::shared_ptr<IQuestTriggerLocalizationController> texts_;
  Taps _disposables;
};
