#pragma once

#include <memory>
#include <string>

namespace engine {

class Backend;
class IAudioOutput;
class Player;

// What the window module ("dromak-window.so": SDL's window, input and sound with their libraries) offers
// the program. Headless runs never load it.
class IWindowModule {
 public:
  struct WindowOptions {
    int width = 540;
    int height = 960;
    std::string title = "dromak";
    // Paced by the player either way; vsync would hide the frame cost being measured.
    bool vsync = false;
  };

  virtual ~IWindowModule() = default;
  // The desktop window as the player's backend; null with `error` set when none could be opened.
  virtual std::shared_ptr<Backend> OpenWindow(Player& player, const WindowOptions& options,
                                              std::string* error) = 0;
  // Sound through the device; null, with a warning in the log, when there is no audio device.
  virtual std::shared_ptr<IAudioOutput> OpenAudio() = 0;

  // The module's file name without ".so", and the entry it exports: `IWindowModule* DromakWindowModule()`.
  static constexpr const char* kName = "dromak-window";
  static constexpr const char* kEntry = "DromakWindowModule";
  // The module, loaded on the first call; null with `error` set to one sentence when it cannot be.
  static IWindowModule* Load(std::string* error = nullptr);
};

}  // namespace engine
