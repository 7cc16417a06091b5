#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class IQuestTriggerLocalizationController;
class Quest;
namespace engine::ui {
class Text;
}

// One running quest in the HUD's quest list. Least form until QuestScreenController exists. It shows the
// quest's id and opens no details screen.
class QuestDrawerView : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> titleText;

  // The id of the quest drawn last.
  const std::string& QuestId() const { return questId_; }
  void SetQuestTriggerLocalization(std::shared_ptr<IQuestTriggerLocalizationController> texts) {
    texts_ = std::move(texts);
  }
  const std::shared_ptr<IQuestTriggerLocalizationController>& QuestTriggerLocalization() const { return texts_; }

  void Draw(const Quest& quest);
  void OpenQuestWindow(const Quest& quest);

 private:
  std::string questId_;
  std::shared_ptr<IQuestTriggerLocalizationController> texts_;
};
