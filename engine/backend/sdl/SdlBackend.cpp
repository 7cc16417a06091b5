#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <fmt/format.h>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string_view>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/camera/Screen.h"
#include "engine/render/Image.h"
#include "engine/render/SceneRenderer.h"

namespace engine {

namespace {

constexpr const char* kFontPaths[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
};

// Whether the desktop's link opener is there: on Linux SDL runs xdg-open, looked up on the PATH; elsewhere
// the system's own handler always is.
bool HasUrlOpener() {
#if defined(__linux__)
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string_view rest(path);
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    const std::string_view dir = rest.substr(0, colon);
    std::error_code ignored;
    if (!dir.empty() && std::filesystem::exists(std::filesystem::path(dir) / "xdg-open", ignored)) return true;
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  return false;
#else
  return true;
#endif
}

// Whether `renderer` draws through an OpenGL whose rasteriser is software (Mesa's llvmpipe, softpipe or
// swrast). An explicit choice of driver (SDL_RENDER_DRIVER) is kept as it is.
bool DrawsThroughSoftwareGl(SDL_Renderer* renderer) {
  if (SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return false;
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  const std::string_view text(reinterpret_cast<const char*>(name));
  for (const std::string_view software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
    if (text.find(software) != std::string_view::npos) return true;
  return false;
}

}  // namespace

SdlBackend::SdlBackend(Player& player, const Options& options) : player_(player), options_(options) {}

std::shared_ptr<SdlBackend> SdlBackend::Create(Player& player, const Options& options, std::string* error) {
  auto backend = std::make_shared<SdlBackend>(player, options);
  if (!backend->Open(error)) return nullptr;
  return backend;
}

bool SdlBackend::Open(std::string* error) {
  // Touch reaches Input as touch; the mouse drives finger 0 there, so SDL must not fake either one.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (error) *error = SDL_GetError();
    return false;
  }
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options_.width, options_.height, SDL_WINDOW_SHOWN);
  if (!window_) {
    if (error) *error = SDL_GetError();
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  if (renderer_ && DrawsThroughSoftwareGl(renderer_)) {
    // The display's OpenGL rasterises on the processor itself (a virtual display): its pipeline and threads
    // cost about twice SDL's own 2D rasteriser for the same frames, and its code tens of megabytes. The
    // window starts again without OpenGL, its surface shown without it too.
    Log::Info("[SdlBackend] The display's OpenGL draws in software: SDL's own renderer draws instead");
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    SDL_DestroyWindow(window_);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options_.width, options_.height, SDL_WINDOW_SHOWN);
    if (!window_) {
      if (error) *error = SDL_GetError();
      return false;
    }
  }
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    if (error) *error = SDL_GetError();
    return false;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (SDL_RenderTargetSupported(renderer_)) {
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, options_.width,
                               options_.height);
    if (frame_) {
      SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
      SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
    }
  }
  if (TTF_Init() == 0) {
    ttfReady_ = true;
    for (const char* path : kFontPaths)
      if (std::filesystem::exists(path)) {
        fontPath_ = path;
        break;
      }
    if (fontPath_.empty()) Log::Warning("[SdlBackend] No font found; texts are not drawn.");
  }

  Screen::SetSize(options_.width, options_.height);
  float ddpi = 0;
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &ddpi, nullptr, nullptr) == 0)
    Screen::SetDpi(ddpi);
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 && mode.refresh_rate > 0)
    Screen::SetRefreshRate({static_cast<std::uint32_t>(mode.refresh_rate), 1});

  Application::SetBackend({
      [](const std::string& text) { SDL_SetClipboardText(text.c_str()); },
      [] {
        char* text = SDL_GetClipboardText();
        std::string copy = text ? text : "";
        SDL_free(text);
        return copy;
      },
      [](const std::string& url) {
        // SDL hands a link to the desktop's opener without waiting for it: a system without one would take
        // the link and show nothing.
        if (!HasUrlOpener()) return std::string("the system has no program to open links with");
        if (SDL_OpenURL(url.c_str()) == 0) return std::string();
        const std::string why = SDL_GetError();
        return why.empty() ? std::string("the system has no handler for it") : why;
      },
  });
  SDL_StartTextInput();
  SDL_RendererInfo info;
  SDL_GetRendererInfo(renderer_, &info);
  // OpenGL draws a render target upside down from the window: an edge exactly on a pixel centre falls on
  // the other side of it there. A 1/256 pixel (the rasterizer's step) downwards puts it where the window
  // puts it, so the kept frame's pixels match a frame drawn straight.
  if (std::string_view(info.name).rfind("opengl", 0) == 0) {
    targetNudge_ = 1.0f / 256;
    FindSubBufferCopy();
  }
  WarmUp();
  Log::Info(
      fmt::format("[SdlBackend] Window {}x{} ({} renderer)", options_.width, options_.height, info.name));
  return true;
}

void SdlBackend::WarmUp() {
  // A 2×2 picture in each format the frames use: the pictures' and the text images'.
  const std::uint32_t white[4] = {0xffffffffu, 0xffffffffu, 0xffffffffu, 0xffffffffu};
  SDL_Texture* pictures[2] = {
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 2, 2),
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 2, 2)};
  const SDL_Vertex triangle[3] = {{{0, 0}, {255, 255, 255, 128}, {0, 0}},
                                  {{2, 0}, {255, 255, 255, 128}, {1, 0}},
                                  {{0, 2}, {255, 255, 255, 128}, {0, 1}}};
  const SDL_Rect spot{0, 0, 2, 2};
  const auto drawEachKind = [&] {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderSetClipRect(renderer_, &spot);
    SDL_RenderFillRect(renderer_, &spot);
    SDL_RenderGeometry(renderer_, nullptr, triangle, 3, nullptr, 0);
    for (SDL_Texture* picture : pictures) {
      if (!picture) continue;
      SDL_UpdateTexture(picture, nullptr, white, 8);
      SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
      for (const SDL_ScaleMode mode : {SDL_ScaleModeNearest, SDL_ScaleModeLinear}) {
        SDL_SetTextureScaleMode(picture, mode);
        SDL_RenderGeometry(renderer_, picture, triangle, 3, nullptr, 0);
        SDL_RenderCopy(renderer_, picture, nullptr, &spot);
      }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
  };
  if (frame_) {
    SDL_SetRenderTarget(renderer_, frame_);
    drawEachKind();
    SDL_SetRenderTarget(renderer_, nullptr);
    // The kept frame goes to the window without blending.
    SDL_RenderCopy(renderer_, frame_, &spot, &spot);
  }
  drawEachKind();
  SDL_RenderFlush(renderer_);
  for (SDL_Texture* picture : pictures)
    if (picture) SDL_DestroyTexture(picture);
  // The first frames read the window back to learn whether it keeps its picture, and the first read and the
  // first present of a window cost the most: both are paid here, on the cleared window, before any frame.
  std::vector<std::uint32_t> pixels;
  ReadWindow(pixels);
  SDL_RenderPresent(renderer_);
}

SdlBackend::~SdlBackend() {
  Application::SetBackend({});
  for (auto& [key, cached] : textures_) SDL_DestroyTexture(cached.texture);
  for (auto& [key, sizes] : texts_)
    for (CachedText& cached : sizes) SDL_DestroyTexture(cached.texture);
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
  if (ttfReady_) TTF_Quit();
  if (frame_) SDL_DestroyTexture(frame_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  // Audio may still use SDL; only what this backend started goes.
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::string SdlBackend::RunSummary() const {
  return fmt::format(
      "{} frames ({} composed, {} drawn): {:.2f} ms of work per frame on average ({:.2f} ms worst), {:.2f} ms "
      "between frames; work median {:.2f} ms, 99th percentile {:.2f} ms",
      FramesPresented(), FramesComposed(), FramesDrawn(), AverageWorkSeconds() * 1000, WorstWorkSeconds() * 1000,
      AverageIntervalSeconds() * 1000, MedianWorkSeconds() * 1000, WorkSeconds99() * 1000);
}

void SdlBackend::EvictUnused() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.source.expired()) {
      SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = texts_.begin(); it != texts_.end();) {
    // Counted in drawn frames: a text stays cached while the frame that shows it stays on screen.
    std::vector<CachedText>& sizes = it->second;
    for (auto image = sizes.begin(); image != sizes.end();) {
      if (FramesDrawn() - image->lastUsedFrame > 120) {
        SDL_DestroyTexture(image->texture);
        image = sizes.erase(image);
      } else {
        ++image;
      }
    }
    it = sizes.empty() ? texts_.erase(it) : std::next(it);
  }
}

bool SdlBackend::SaveScreenshot(const std::string& path) {
  DrawList list = SceneRenderer::Compose(options_.width, options_.height);
  monitor_.Draw(list);
  list.DropHidden();
  Draw(list);
  DrawConsole();
  // ABGR8888 is R, G, B, A in memory: the image's own layout, with the top row first.
  Image rows(options_.width, options_.height);
  std::string error;
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, rows.pixels.data(),
                                 options_.width * 4) == 0;
  if (!ok) error = SDL_GetError();
  ok = ok && SavePngFile(path, rows.Flipped(), &error);
  // Drawn over the window's picture: where changed frames are drawn in it, the next one is drawn whole.
  if (windowKeeps_ == WindowKeeps::Yes) ForgetShown();
  calm_ = false;
  if (!ok) {
    Log::Error("[SdlBackend] Can't write the screenshot " + path + ": " + error);
    return false;
  }
  Log::Info("[SdlBackend] Screenshot saved to " + path);
  return true;
}

}  // namespace engine
