#include "engine/RuntimeModule.h"
#include "engine/audio/sdl/SdlAudioOutput.h"
#include "engine/backend/WindowModule.h"
#include "engine/backend/sdl/SdlBackend.h"

namespace engine {

namespace {

// The window module: SdlBackend and SdlAudioOutput behind the program's window interface.
class SdlWindowModule final : public IWindowModule {
 public:
  std::shared_ptr<Backend> OpenWindow(Player& player, const WindowOptions& options, std::string* error) override {
    return SdlBackend::Create(
        player, {.width = options.width, .height = options.height, .title = options.title, .vsync = options.vsync},
        error);
  }
  std::shared_ptr<IAudioOutput> OpenAudio() override { return SdlAudioOutput::Open(); }
};

}  // namespace

}  // namespace engine

extern "C" engine::IWindowModule* DromakWindowModule() {
  static engine::SdlWindowModule module;
  return &module;
}

namespace {

// A program that links this code (a test program) has the module built in and loads no file.
[[maybe_unused]] const bool kWindowModuleBuiltIn = engine::RuntimeModule::BuiltIn(
    engine::IWindowModule::kName, reinterpret_cast<void*>(&DromakWindowModule));

}  // namespace
