#pragma once

namespace engine {
class GameObject;
}
class PvpPassTabView;

// The PvP pass page that the "PvpPassTabView" template built on `node`; null when none is there. The PvP screen
// hands it to its Pass page after building that template.
PvpPassTabView* FindPvpPassTab(engine::GameObject& node);
