#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/camera/Screen.h"
#include "engine/console/ConsoleOverlay.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr const char* kFontPaths[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
};

// DejaVu's own bold and oblique faces beside the regular file; without them the regular face is
// emboldened and slanted by SDL_ttf. Each style gets its own font object, so the plain one keeps its style.
TTF_Font* StyledFont(std::map<int, TTF_Font*>& fonts, const std::string& regular, int pixelSize, int style) {
  if (regular.empty()) return nullptr;
  const int key = style * 1000 + pixelSize;
  if (auto it = fonts.find(key); it != fonts.end()) return it->second;
  static constexpr const char* kSuffix[] = {"", "-Bold", "-Oblique", "-BoldOblique"};
  std::string path = regular;
  if (auto dot = path.rfind(".ttf"); dot != std::string::npos) path.insert(dot, kSuffix[style]);
  TTF_Font* font = nullptr;
  if (path != regular && std::filesystem::exists(path)) font = TTF_OpenFont(path.c_str(), pixelSize);
  if (!font) {
    font = TTF_OpenFont(regular.c_str(), pixelSize);
    if (font)
      TTF_SetFontStyle(font, ((style & DrawCommand::Bold) ? TTF_STYLE_BOLD : 0) |
                                 ((style & DrawCommand::Italic) ? TTF_STYLE_ITALIC : 0));
  }
  fonts[key] = font;
  return font;
}

// About how many pixels drawing `list` touches, within `area` when one is given: the sum of its clears' and
// triangles' bounds there (texts are small and left out).
double PixelsDrawn(const DrawList& list, const std::optional<Rect>& area) {
  const float ax0 = area ? area->xMin() : 0, ay0 = area ? area->yMin() : 0;
  const float ax1 = area ? area->xMax() : static_cast<float>(list.width);
  const float ay1 = area ? area->yMax() : static_cast<float>(list.height);
  double total = 0;
  for (const DrawCommand& c : list.commands) {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (c.kind == DrawCommand::Kind::Clear) {
      x0 = c.rect.xMin(), y0 = c.rect.yMin(), x1 = c.rect.xMax(), y1 = c.rect.yMax();
    } else if (c.kind == DrawCommand::Kind::Triangles && !c.vertices.empty()) {
      x0 = x1 = c.vertices[0].x, y0 = y1 = c.vertices[0].y;
      for (const DrawVertex& v : c.vertices)
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    } else {
      continue;
    }
    if (c.clip)
      x0 = std::max(x0, c.clip->xMin()), y0 = std::max(y0, c.clip->yMin()), x1 = std::min(x1, c.clip->xMax()),
      y1 = std::min(y1, c.clip->yMax());
    x0 = std::max(x0, ax0), y0 = std::max(y0, ay0), x1 = std::min(x1, ax1), y1 = std::min(y1, ay1);
    if (x1 > x0 && y1 > y0) total += static_cast<double>(x1 - x0) * (y1 - y0);
  }
  return total;
}

// Whether `c` may draw inside `area`: its clip and its clear's rectangle or its triangles' bounds meet it there
// (texts are left to the clip).
bool Touches(const DrawCommand& c, const Rect& area) {
  float x0 = area.xMin(), y0 = area.yMin(), x1 = area.xMax(), y1 = area.yMax();
  if (c.clip)
    x0 = std::max(x0, c.clip->xMin()), y0 = std::max(y0, c.clip->yMin()), x1 = std::min(x1, c.clip->xMax()),
    y1 = std::min(y1, c.clip->yMax());
  if (x1 <= x0 || y1 <= y0) return false;
  if (c.kind == DrawCommand::Kind::Clear)
    return c.rect.xMin() < x1 && c.rect.xMax() > x0 && c.rect.yMin() < y1 && c.rect.yMax() > y0;
  if (c.kind != DrawCommand::Kind::Triangles) return true;
  if (c.vertices.empty()) return false;
  float vx0 = c.vertices[0].x, vy0 = c.vertices[0].y, vx1 = vx0, vy1 = vy0;
  for (const DrawVertex& v : c.vertices)
    vx0 = std::min(vx0, v.x), vx1 = std::max(vx1, v.x), vy0 = std::min(vy0, v.y), vy1 = std::max(vy1, v.y);
  // A pixel to spare for the nudge and for filtering at the edges.
  return vx0 < x1 + 1 && vx1 > x0 - 1 && vy0 < y1 + 1 && vy1 > y0 - 1;
}

// A textured quad standing square to the screen reaching past `bounds` (the area drawn, in pixels), cut to them at
// whole texels of its texture, into `out`, its texture coordinates with it. SDL's software renderer draws such a
// quad as a scaled copy, and scales one that reaches past the target whole into a picture of its own before it
// copies the part that shows: a picture larger than the screen costs that full-size scale at every pass over a
// changed area, however small the area. Cut at texel edges a little past the bounds, the copy samples the texels
// it sampled before. False (and `out` left alone) for any other command, or one within the bounds already.
bool CutToBounds(const DrawCommand& c, const Rect& bounds, float nudge, std::vector<SDL_Vertex>& out) {
  if (!c.texture || c.vertices.size() != 4 || c.indices.size() != 6) return false;
  const int tw = c.texture->width(), th = c.texture->height();
  if (tw <= 0 || th <= 0) return false;
  float x0 = c.vertices[0].x, x1 = x0, y0 = c.vertices[0].y + nudge, y1 = y0;
  for (const DrawVertex& v : c.vertices)
    x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y + nudge), y1 = std::max(y1, v.y + nudge);
  if (x0 >= bounds.xMin() && y0 >= bounds.yMin() && x1 <= bounds.xMax() && y1 <= bounds.yMax()) return false;
  if (!(x1 > x0) || !(y1 > y0)) return false;
  // Square to the screen: each corner on the box's edges, one colour, and u and v following x and y alone.
  float u0 = 0, u1 = 0, v0 = 0, v1 = 0;
  for (const DrawVertex& v : c.vertices) {
    if ((v.x != x0 && v.x != x1) || (v.y + nudge != y0 && v.y + nudge != y1) || v.color != c.vertices[0].color)
      return false;
    (v.x == x0 ? u0 : u1) = v.u;
    (v.y + nudge == y0 ? v0 : v1) = v.v;
  }
  for (const DrawVertex& v : c.vertices)
    if (v.u != (v.x == x0 ? u0 : u1) || v.v != (v.y + nudge == y0 ? v0 : v1)) return false;
  // Where along one axis the cut lands: the texel edge at or beyond the bound, so that whole texels stay.
  const auto cut = [](float from, float to, float a, float b, float low, float high, int texels, float& nFrom,
                      float& nTo, float& na, float& nb) {
    const double perTexel = (static_cast<double>(to) - from) / ((static_cast<double>(b) - a) * texels);
    nFrom = from, nTo = to, na = a, nb = b;
    if (!std::isfinite(perTexel) || perTexel == 0) return;
    const double step = std::abs(perTexel);
    // Two pixels to spare beyond the bound, whole texels of them: the renderer rounds the copy's place and size to
    // whole pixels.
    const double spare = std::ceil(2 / step);
    if (from < low) {
      const double k = std::max(0.0, std::floor((low - from) / step) - spare);
      nFrom = static_cast<float>(from + k * step);
      na = static_cast<float>(a + k * (perTexel > 0 ? 1.0 : -1.0) / texels);
    }
    if (to > high) {
      const double k = std::max(0.0, std::floor((to - high) / step) - spare);
      nTo = static_cast<float>(to - k * step);
      nb = static_cast<float>(b - k * (perTexel > 0 ? 1.0 : -1.0) / texels);
    }
  };
  float nx0, nx1, nu0, nu1, ny0, ny1, nv0, nv1;
  cut(x0, x1, u0, u1, bounds.xMin(), bounds.xMax(), tw, nx0, nx1, nu0, nu1);
  cut(y0, y1, v0, v1, bounds.yMin(), bounds.yMax(), th, ny0, ny1, nv0, nv1);
  for (const DrawVertex& v : c.vertices) {
    const bool left = v.x == x0, top = v.y + nudge == y0;
    out.push_back({{left ? nx0 : nx1, top ? ny0 : ny1},
                   {v.color.r, v.color.g, v.color.b, v.color.a},
                   {left ? nu0 : nu1, 1.0f - (top ? nv0 : nv1)}});
  }
  return true;
}

double PerformanceSeconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

KeyCode MapKey(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  switch (key) {
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_BACKQUOTE:
      return KeyCode::BackQuote;
    // The keypad's and a layout's own plus and minus read as the main row's keys that carry them.
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
      return KeyCode::Minus;
    case SDLK_EQUALS:
    case SDLK_PLUS:
    case SDLK_KP_PLUS:
      return KeyCode::Equals;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_HOME:
      return KeyCode::Home;
    case SDLK_END:
      return KeyCode::End;
    case SDLK_PAGEUP:
      return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
      return KeyCode::PageDown;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    case SDLK_LALT:
      return KeyCode::LeftAlt;
    case SDLK_RALT:
      return KeyCode::RightAlt;
    default:
      return KeyCode::None;
  }
}

int MapButton(std::uint8_t button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

SdlBackend::SdlBackend(Player& player, const Options& options) : player_(player), options_(options) {}

std::shared_ptr<SdlBackend> SdlBackend::Create(Player& player, const Options& options, std::string* error) {
  auto backend = std::make_shared<SdlBackend>(player, options);
  if (!backend->Open(error)) return nullptr;
  return backend;
}

namespace {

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

void SdlBackend::PollEvents() {
  frameStart_ = PerformanceSeconds();
  eventsThisFrame_ = false;
  const float height = static_cast<float>(options_.height);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    eventsThisFrame_ = true;
    if (console_ && RouteToConsole(*console_, e)) continue;
    switch (e.type) {
      case SDL_QUIT:
        player_.QueueQuit();
        break;
      // The kept frame's pixels may be gone with the renderer's targets.
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        frameKept_ = false;
        ForgetShown();
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            player_.QueueFocus(true);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            player_.QueueFocus(false);
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
            player_.QueuePause(true);
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
            player_.QueuePause(false);
            break;
          case SDL_WINDOWEVENT_CLOSE:
            player_.QueueQuit();
            break;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            ForgetShown();
            break;
          default:
            break;
        }
        break;
      // Screen positions have a bottom-left origin.
      case SDL_MOUSEMOTION:
        Input::QueueMouseMove({static_cast<float>(e.motion.x), height - static_cast<float>(e.motion.y)});
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (const int button = MapButton(e.button.button); button >= 0)
          Input::QueueMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN,
                                  {static_cast<float>(e.button.x), height - static_cast<float>(e.button.y)});
        break;
      case SDL_MOUSEWHEEL:
        Input::QueueMouseWheel({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                 : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
        Input::QueueTouch(static_cast<int>(e.tfinger.fingerId), phase,
                          {e.tfinger.x * options_.width, (1.0f - e.tfinger.y) * height});
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (e.key.repeat == 0)
          if (const KeyCode key = MapKey(e.key.keysym.sym); key != KeyCode::None)
            Input::QueueKey(key, e.type == SDL_KEYDOWN);
        break;
      case SDL_TEXTINPUT:
        Input::QueueText(e.text.text);
        break;
      default:
        break;
    }
  }
  Input::Sample();
  HandleMonitorKeys();
}

double SdlBackend::FrameClock() {
  return Time::unscaledTimeAsDouble();
}

void SdlBackend::Present() {
  const bool console = console_ && console_->IsVisible();
  // A screen that stood still or changed a little last time is composed at most kSmallChangesPerSecond times a
  // second: a small change would wait for the next frame anyway, and a larger one that begins in a frame left out
  // is drawn with the next. A frame with input or window events is composed at once, so an answer is not late.
  if (calm_ && !eventsThisFrame_ && !console && WithinSmallChangeInterval(FrameClock() - composedStart_)) {
    FinishFrame();
    return;
  }
  composedStart_ = FrameClock();
  DrawList list = ComposeFrame(options_.width, options_.height);
  // The pictures a screen shows for the first time are decoded together before they are drawn.
  waiting_.clear();
  for (const DrawCommand& c : list.commands)
    if (c.texture && !c.texture->pixelsMade()) waiting_.push_back(c.texture.get());
  if (waiting_.size() > 1) Texture::MakePixelsTogether(waiting_);
  // A frame that shows what is on screen already is neither drawn nor presented; the open console always is.
  // With the frame's pixels kept, a changed frame is drawn only where it changed, and one whose changes are
  // nowhere on screen is not drawn at all.
  const bool changed = RedrawNeeded(list);
  scaledTexts_.clear();
  if (windowKeeps_ == WindowKeeps::Yes) {
    PresentInPlace(std::move(list), changed, console);
    FinishFrame();
    return;
  }
  if (frame_) {
    areas_.clear();
    if (changed) ChangedAreas(list, [this](const DrawCommand& c) { return TextRect(c); }, areas_);
    calm_ = SmallChange(areas_, options_.width, options_.height);
    const bool shows = !areas_.empty();
    if (shows && !console && frameKept_ &&
        SmallChangeMayWait(areas_, options_.width, options_.height, FrameClock() - drawnStart_)) {
      // Drawn with the next frame's changes; the frame on screen stays the one kept.
      FinishFrame();
      return;
    }
    if (shows || console) {
      drawnStart_ = FrameClock();
      const Rect whole(0, 0, static_cast<float>(options_.width), static_cast<float>(options_.height));
      // Redrawing the kept pixels costs the changed areas and a copy of the whole frame to the window (and once,
      // after a frame drawn straight, all of them); a frame that covers the window little more than once (a
      // screen's background and a few things over it) costs less drawn whole straight to the window.
      const double copy = static_cast<double>(whole.width) * whole.height;
      double redrawn = 0;
      for (const Rect& a : areas_) redrawn += PixelsDrawn(list, a);
      // What the kept pixels need redrawn: the changed areas, or all of them after a frame drawn straight.
      if (!frameKept_) areas_.assign(1, whole);
      if (PixelsDrawn(list, std::nullopt) < 1.5 * (copy + redrawn)) {
        Draw(list);
        frameKept_ = false;
      } else {
        if (!areas_.empty()) {
          SDL_SetRenderTarget(renderer_, frame_);
          if (areas_.size() == 1 && areas_.front() == whole)
            Draw(list, std::nullopt, targetNudge_);
          else
            for (const Rect& a : areas_) Draw(list, a, targetNudge_);
          SDL_SetRenderTarget(renderer_, nullptr);
          frameKept_ = true;
        }
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
      }
      DrawConsole();
      PresentWindow(!console);
    }
    if (changed) KeepShown(KeptAsDrawn(std::move(list)), false, shows);
  } else if (changed || console) {
    calm_ = false;
    Draw(list);
    DrawConsole();
    PresentWindow(!console);
    KeepShown(KeptAsDrawn(std::move(list)), console);
  }

  FinishFrame();
}

void SdlBackend::FindSubBufferCopy() {
  // GLX's own entries name the renderer's display and window (its context is current), so no X11 header is
  // needed; the extension is asked of the first screen.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::string_view(driver) != "x11") return;
  using CurrentDisplay = void* (*)();
  using CurrentDrawable = unsigned long (*)();
  using QueryExtensions = const char* (*)(void*, int);
  auto display = reinterpret_cast<CurrentDisplay>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
  auto drawable = reinterpret_cast<CurrentDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
  auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  if (!display || !drawable || !query || !display() || !drawable()) return;
  const char* extensions = query(display(), 0);
  if (!extensions || std::string_view(extensions).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos) return;
  subBufferCopy_ = SDL_GL_GetProcAddress("glXCopySubBufferMESA");
  subBufferDisplay_ = display();
  subBufferWindow_ = drawable();
}

void SdlBackend::PresentAreas(bool whole) {
  if (subBufferCopy_ && !whole) {
    // Only the changed areas go from the window's drawing buffer to the screen (rows counted from the bottom);
    // the buffer keeps the frame for the next.
    SDL_RenderFlush(renderer_);
    using CopySubBuffer = void (*)(void*, unsigned long, int, int, int, int);
    auto copy = reinterpret_cast<CopySubBuffer>(subBufferCopy_);
    for (const Rect& a : areas_) {
      const int x = static_cast<int>(a.x), y = static_cast<int>(a.y);
      const int w = static_cast<int>(std::ceil(a.xMax())) - x, h = static_cast<int>(std::ceil(a.yMax())) - y;
      copy(subBufferDisplay_, subBufferWindow_, x, options_.height - y - h, w, h);
    }
    return;
  }
  SDL_RenderPresent(renderer_);
}

void SdlBackend::PresentInPlace(DrawList list, bool changed, bool console) {
  areas_.clear();
  if (changed) ChangedAreas(list, [this](const DrawCommand& c) { return TextRect(c); }, areas_);
  calm_ = SmallChange(areas_, options_.width, options_.height);
  const bool shows = !areas_.empty();
  // Drawn with the next frame's changes; the window keeps showing the frame kept.
  if (shows && !console && SmallChangeMayWait(areas_, options_.width, options_.height, FrameClock() - drawnStart_))
    return;
  if (shows || console) {
    drawnStart_ = FrameClock();
    const Rect whole(0, 0, static_cast<float>(options_.width), static_cast<float>(options_.height));
    const bool drawnWhole = areas_.size() == 1 && areas_.front() == whole;
    if (drawnWhole)
      Draw(list);
    else
      for (const Rect& a : areas_) Draw(list, a);
    DrawConsole();
    PresentAreas(drawnWhole || console);
  }
  // The console is drawn over the frame: the next one is drawn whole.
  if (changed || console) KeepShown(KeptAsDrawn(std::move(list)), console, shows);
}

void SdlBackend::ReadWindow(std::vector<std::uint32_t>& pixels) {
  pixels.resize(static_cast<std::size_t>(options_.width) * static_cast<std::size_t>(options_.height));
  SDL_SetRenderTarget(renderer_, nullptr);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), options_.width * 4) != 0)
    pixels.clear();
}

void SdlBackend::PresentWindow(bool probe) {
  if (windowKeeps_ != WindowKeeps::Unknown) {
    SDL_RenderPresent(renderer_);
    return;
  }
  if (!probe) {
    // The next probe has no present before it to tell a kept picture from the one before.
    probeLast_.clear();
    SDL_RenderPresent(renderer_);
    return;
  }
  ReadWindow(probeBefore_);
  SDL_RenderPresent(renderer_);
  ReadWindow(probeAfter_);
  // A window whose pictures seldom differ is not read for long.
  if (probeBefore_.empty() || probeBefore_ != probeAfter_ || ++probes_ > kMostProbes) {
    windowKeeps_ = WindowKeeps::No;
  } else {
    // Kept, and not merely the same as the picture before (a window that swaps two buffers shows that one).
    if (!probeLast_.empty() && probeLast_ != probeBefore_) ++probesKept_;
    probeLast_.swap(probeBefore_);
    if (probesKept_ >= kProbesNeeded) windowKeeps_ = WindowKeeps::Yes;
  }
  if (windowKeeps_ == WindowKeeps::Unknown) return;
  probeBefore_ = {};
  probeAfter_ = {};
  probeLast_ = {};
  if (windowKeeps_ == WindowKeeps::Yes) {
    // The window holds the frame kept as shown (a probe is never overdrawn): from now on changed frames are drawn
    // straight into it, and the copy of the frame is not needed.
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = nullptr;
    frameKept_ = false;
    Log::Info("[SdlBackend] The window keeps its picture between frames: a changed frame is drawn only where it changed");
  } else {
    Log::Info("[SdlBackend] The window does not keep its picture between frames: a changed frame is drawn whole");
  }
}

DrawList SdlBackend::KeptAsDrawn(DrawList list) {
  // A text drawn scaled from another size is kept as not drawn, so the next frame draws it again.
  for (std::size_t i : scaledTexts_)
    if (i < list.commands.size()) list.commands[i].text.clear();
  scaledTexts_.clear();
  return list;
}

void SdlBackend::FinishFrame() {
  const double end = PerformanceSeconds();
  const double work = end - frameStart_;
  workTotal_ += work;
  workWorst_ = std::max(workWorst_, work);
  workTimes_.Record(work);
  if (presented_ > 0) intervalTotal_ += frameStart_ - previousStart_;
  previousStart_ = frameStart_;
  ++presented_;
  monitor_.RecordFrame(work);
  if (presented_ % 120 == 0) EvictUnused();
}

void SdlBackend::Draw(const DrawList& list, const std::optional<Rect>& area, float nudge) {
  // Every clip is cut to the area; a command whose clip misses it draws nothing.
  const auto within = [&area](std::optional<Rect> clip) -> std::optional<Rect> {
    if (!area) return clip;
    if (!clip) return area;
    const float x0 = std::max(clip->xMin(), area->xMin()), y0 = std::max(clip->yMin(), area->yMin());
    const float x1 = std::min(clip->xMax(), area->xMax()), y1 = std::min(clip->yMax(), area->yMax());
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
  };
  drawing_ = &list;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  if (area) {
    const SDL_Rect r{static_cast<int>(area->x), static_cast<int>(area->y), static_cast<int>(std::ceil(area->width)),
                     static_cast<int>(std::ceil(area->height))};
    SDL_RenderFillRect(renderer_, &r);
  } else {
    SDL_RenderClear(renderer_);
  }
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  const Rect target(0, 0, static_cast<float>(options_.width), static_cast<float>(options_.height));
  SDL_Texture* batchTexture = nullptr;
  std::optional<Rect> batchClip;
  auto setClip = [this, &within](const std::optional<Rect>& commandClip) {
    const std::optional<Rect> clip = within(commandClip);
    if (!clip) {
      SDL_RenderSetClipRect(renderer_, nullptr);
      return;
    }
    // SDL takes an empty clip rectangle as none: one outside the target stands for an empty one.
    SDL_Rect r{static_cast<int>(clip->x), static_cast<int>(clip->y), static_cast<int>(std::ceil(clip->width)),
               static_cast<int>(std::ceil(clip->height))};
    if (r.w <= 0 || r.h <= 0) r = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
  };
  auto flush = [&] {
    if (indices.empty()) return;
    setClip(batchClip);
    SDL_RenderGeometry(renderer_, batchTexture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
    vertices.clear();
    indices.clear();
  };
  for (const auto& c : list.commands) {
    // Within an area, what lies wholly outside it is not sent at all.
    if (area && !Touches(c, *area)) continue;
    switch (c.kind) {
      case DrawCommand::Kind::Clear: {
        flush();
        setClip(c.clip);
        SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, 255);
        const SDL_Rect r{static_cast<int>(c.rect.x), static_cast<int>(c.rect.y),
                         static_cast<int>(std::ceil(c.rect.width)),
                         static_cast<int>(std::ceil(c.rect.height))};
        SDL_RenderFillRect(renderer_, &r);
        break;
      }
      case DrawCommand::Kind::Triangles: {
        SDL_Texture* texture = c.texture ? TextureFor(c.texture) : nullptr;
        // Consecutive commands with the same texture and clip go out as one call.
        if (texture != batchTexture || c.clip.has_value() != batchClip.has_value() ||
            (c.clip && batchClip && !(*c.clip == *batchClip))) {
          flush();
          batchTexture = texture;
          batchClip = c.clip;
        }
        const int base = static_cast<int>(vertices.size());
        if (!CutToBounds(c, area ? *area : target, nudge, vertices))
          for (const auto& v : c.vertices)
            vertices.push_back({{v.x, v.y + nudge}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.u, 1.0f - v.v}});
        for (int index : c.indices) indices.push_back(base + index);
        break;
      }
      case DrawCommand::Kind::Text:
        flush();
        setClip(c.clip);
        DrawText(c);
        break;
    }
  }
  flush();
  SDL_RenderSetClipRect(renderer_, nullptr);
  drawing_ = nullptr;
}

SDL_Texture* SdlBackend::TextureFor(const std::shared_ptr<const Texture>& texture) {
  auto& cached = textures_[texture.get()];
  if (cached.texture && cached.version == texture->version() && !cached.source.expired())
    return cached.texture;
  const Image& image = texture->image();
  if (image.Empty()) return nullptr;
  if (cached.texture && (cached.source.expired() || cached.source.lock() != texture)) {
    SDL_DestroyTexture(cached.texture);
    cached.texture = nullptr;
  }
  int w = 0, h = 0;
  if (cached.texture) SDL_QueryTexture(cached.texture, nullptr, nullptr, &w, &h);
  if (!cached.texture || w != image.width || h != image.height) {
    if (cached.texture) SDL_DestroyTexture(cached.texture);
    cached.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                       image.width, image.height);
    if (!cached.texture) return nullptr;
    SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
  }
  SDL_SetTextureScaleMode(
      cached.texture, texture->filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  // SDL keeps the top row first.
  const Image rows = image.Flipped();
  SDL_UpdateTexture(cached.texture, nullptr, rows.pixels.data(), image.width * 4);
  cached.version = texture->version();
  cached.source = texture;
  return cached.texture;
}

TTF_Font* SdlBackend::FontFor(int pixelSize) {
  if (fontPath_.empty()) return nullptr;
  pixelSize = std::clamp(pixelSize, 6, 128);
  auto it = fonts_.find(pixelSize);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), pixelSize);
  fonts_[pixelSize] = font;
  return font;
}

namespace {

// Within the sizes a font is opened at.
int TextPixelSize(const DrawCommand& c) {
  return std::clamp(static_cast<int>(std::lround(c.size * 0.8f)), 6, 128);
}
int TextStyle(const DrawCommand& c) {
  return c.style & (DrawCommand::Bold | DrawCommand::Italic);
}

// Where a drawn text of w x h pixels lands.
SDL_Rect TextDestination(const DrawCommand& c, int w, int h) {
  SDL_Rect dst{static_cast<int>(c.at.x), static_cast<int>(c.at.y), w, h};
  if (c.centered)
    dst.x -= dst.w / 2, dst.y -= dst.h / 2;
  else if (c.boxWidth > 0)
    dst.x += static_cast<int>(std::lround((c.boxWidth - static_cast<float>(dst.w)) * c.align));
  return dst;
}

}  // namespace

TTF_Font* SdlBackend::TextFont(int size, int style) {
  return style ? StyledFont(fonts_, fontPath_, std::clamp(size, 6, 128), style) : FontFor(size);
}

SdlBackend::TextImage SdlBackend::FindTextImage(const DrawCommand& c) {
  auto it = texts_.find(std::make_pair(c.text, TextStyle(c)));
  if (it == texts_.end()) return {};
  const int size = TextPixelSize(c);
  const CachedText* best = nullptr;
  float bestScale = 0;
  for (const CachedText& image : it->second) {
    if (image.pixelSize == size) return {&image, 1};
    // Only an image made moments ago stands in: the text's size is changing, and a settled one gets its own.
    if (Time::unscaledTimeAsDouble() - image.madeAt >= kScaledTextSeconds) continue;
    const float scale = static_cast<float>(size) / static_cast<float>(image.pixelSize);
    if (scale > kMostTextUpscale) continue;
    // The nearest in scale, a smaller one counting as far as a larger one as many times as large.
    const auto distance = [](float s) { return s >= 1 ? s : 1 / s; };
    if (!best || distance(scale) < distance(bestScale)) best = &image, bestScale = scale;
  }
  return best ? TextImage{best, bestScale} : TextImage{};
}

std::optional<Rect> SdlBackend::TextRect(const DrawCommand& c) {
  if (c.text.empty()) return Rect();
  const int style = TextStyle(c);
  int w = 0, h = 0;
  if (const TextImage found = FindTextImage(c); found.image) {
    w = static_cast<int>(std::lround(static_cast<float>(found.image->width) * found.scale));
    h = static_cast<int>(std::lround(static_cast<float>(found.image->height) * found.scale));
  } else {
    TTF_Font* font = TextFont(TextPixelSize(c), style);
    // Without a font nothing is drawn.
    if (!font) return Rect();
    if (TTF_SizeUTF8(font, c.text.c_str(), &w, &h) != 0) return std::nullopt;
  }
  const SDL_Rect dst = TextDestination(c, w, h);
  // A few pixels to spare for the glyphs' overhang, more for a slanted face.
  const int pad = 2 + ((style & DrawCommand::Italic) ? h / 3 : 0);
  return Rect(static_cast<float>(dst.x - pad), static_cast<float>(dst.y - pad), static_cast<float>(dst.w + 2 * pad),
              static_cast<float>(dst.h + 2 * pad));
}

void SdlBackend::DrawText(const DrawCommand& c) {
  if (c.text.empty()) return;
  TextImage found = FindTextImage(c);
  if (!found.image) {
    const int size = TextPixelSize(c), style = TextStyle(c);
    TTF_Font* font = TextFont(size, style);
    if (!font) return;
    // Made in white and tinted when drawn, so a text that fades or changes colour keeps its image.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, c.text.c_str(), {255, 255, 255, 255});
    if (!surface) return;
    CachedText text;
    text.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    // Filtered, as a scaled text is drawn smooth.
    if (text.texture) SDL_SetTextureScaleMode(text.texture, SDL_ScaleModeLinear);
    text.pixelSize = size;
    text.width = surface->w;
    text.height = surface->h;
    text.madeAt = Time::unscaledTimeAsDouble();
    SDL_FreeSurface(surface);
    if (!text.texture) return;
    ++textImagesMade_;
    auto& sizes = texts_[std::make_pair(c.text, style)];
    sizes.push_back(text);
    found = {&sizes.back(), 1};
  }
  auto& image = const_cast<CachedText&>(*found.image);
  image.lastUsedFrame = FramesDrawn();
  if (found.scale != 1 && drawing_ && &c >= drawing_->commands.data() &&
      &c < drawing_->commands.data() + drawing_->commands.size())
    scaledTexts_.push_back(static_cast<std::size_t>(&c - drawing_->commands.data()));
  const int w = static_cast<int>(std::lround(static_cast<float>(image.width) * found.scale));
  const int h = static_cast<int>(std::lround(static_cast<float>(image.height) * found.scale));
  const SDL_Rect dst = TextDestination(c, w, h);
  SDL_SetTextureColorMod(image.texture, c.color.r, c.color.g, c.color.b);
  SDL_SetTextureAlphaMod(image.texture, c.color.a);
  SDL_RenderCopy(renderer_, image.texture, nullptr, &dst);
}

namespace {

// The console overlay's lines and panels with SDL_ttf on the window's renderer.
class SdlConsolePainter final : public console::ConsoleOverlay::Painter {
 public:
  SdlConsolePainter(SDL_Renderer* renderer, TTF_Font* font) : renderer_(renderer), font_(font) {}

  int LineHeight() const override { return TTF_FontLineSkip(font_); }
  int TextWidth(std::string_view text) const override {
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(font_, std::string(text).c_str(), &w, &h);
    return w;
  }
  void FillRect(int x, int y, int width, int height, Color color) override {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    const SDL_Rect rect{x, y, width, height};
    SDL_RenderFillRect(renderer_, &rect);
  }
  void DrawText(const std::string& text, Color color, int x, int y) override {
    if (text.empty()) return;
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font_, text.c_str(), {Byte(color.r), Byte(color.g), Byte(color.b), 255});
    if (!surface) return;
    if (SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface)) {
      const SDL_Rect dst{x, y, surface->w, surface->h};
      SDL_RenderCopy(renderer_, texture, nullptr, &dst);
      SDL_DestroyTexture(texture);
    }
    SDL_FreeSurface(surface);
  }

 private:
  static Uint8 Byte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
  }

  SDL_Renderer* renderer_;
  TTF_Font* font_;
};

}  // namespace

void SdlBackend::SetConsoleOverlay(std::shared_ptr<console::ConsoleOverlay> overlay) {
  if (console_) console_->SetTextInputSwitch({});
  console_ = std::move(overlay);
  if (!console_) return;
  console_->SetTextInputSwitch({[] { return SDL_IsTextInputActive() == SDL_TRUE; },
                                [](bool on) {
                                  if (on)
                                    SDL_StartTextInput();
                                  else
                                    SDL_StopTextInput();
                                }});
}

bool SdlBackend::RouteToConsole(console::ConsoleOverlay& overlay, const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return overlay.HandleKey(MapKey(event.key.keysym.sym), event.type == SDL_KEYDOWN, event.key.repeat != 0);
    case SDL_TEXTINPUT:
      return overlay.HandleText(event.text.text);
    default:
      return false;
  }
}

void SdlBackend::DrawConsole() {
  if (!console_) return;
  TTF_Font* font = FontFor(16);
  if (!font) return;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SdlConsolePainter painter(renderer_, font);
  console_->Draw(painter, options_.width, options_.height);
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
