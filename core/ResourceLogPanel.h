#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "core/ResourceLogger.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

// The testers' resource log on the board: a toggle button that shows and hides a panel of the newest
// resource lines. While it stands, its logger takes every line (each still written to the game log); the
// logger installed before it takes them again once the panel goes.
class ResourceLogPanel final : public engine::Component, public IResourceLogPanel {
 public:
  static constexpr const char* ObjectName = "ResourceLog";

  std::size_t maxQueueEntries = ResourceLogger::DefaultMaxQueueEntries;
  engine::Ref<engine::ui::Button> toggleButton;
  engine::Ref<engine::GameObject> windowRoot;
  engine::Ref<engine::ui::Text> queueText;

  // Builds the panel on a canvas of its own under `parent`, in the bottom left corner under the HUD, its
  // window hidden; the panel installs its logger when it first runs.
  static ResourceLogPanel& Build(engine::Transform& parent);

  // Installs the logger and wires the toggle, which is shown only in a testers' build.
  void Init();
  void Start() override { Init(); }

  void Redraw(std::string_view text, std::string_view newest) override;
  const ResourceLogger* Logger() const { return _logger.get(); }

 private:
  std::unique_ptr<ResourceLogger> _logger;
};
