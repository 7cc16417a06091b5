#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/backend/FrameWorkHistogram.h"
#include "engine/render/DrawList.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Texture;
namespace console {
class ConsoleOverlay;
}

// The desktop window: portrait 540×960 by default. Draws each composed frame with SDL's renderer
// (triangles through SDL_RenderGeometry, text through SDL_ttf), maps the mouse, touch and keys onto
// Input (Escape is the back button, the backquote opens the console), and window events onto the
// player: close → quit, minimised → pause, restored → resume, focus gained/lost → focus.
// Its definitions are spread by job: the window's lifetime (SdlBackend.cpp), events (SdlBackendInput.cpp),
// drawing (SdlBackendDraw.cpp), texts (SdlBackendText.cpp) and showing frames (SdlBackendPresent.cpp).
class SdlBackend final : public Backend {
 public:
  struct Options {
    int width = 540;
    int height = 960;
    std::string title = "dromak";
    // Paced by the player either way; vsync would hide the frame cost being measured.
    bool vsync = false;
  };

  // Null with `error` set when no window could be opened.
  static std::shared_ptr<SdlBackend> Create(Player& player, const Options& options,
                                            std::string* error = nullptr);
  ~SdlBackend() override;

  void PollEvents() override;
  void Present() override;
  bool IsHeadless() const override { return false; }
  std::string Name() const override { return "window"; }
  bool SaveScreenshot(const std::string& path) override;
  // Drawn over each frame; while it is open it takes the keyboard. Null removes it.
  void SetConsoleOverlay(std::shared_ptr<console::ConsoleOverlay> overlay) override;
  // Frames presented, the work's average, worst, median and 99th percentile and the interval average, in one line.
  std::string RunSummary() const override;

  // Hands one window event to the console overlay (keys and text, as Input names them); true when the
  // overlay used it and the game must not see it.
  static bool RouteToConsole(console::ConsoleOverlay& overlay, const SDL_Event& event);

  // Frames presented, and the average real seconds of a frame's work (events to presented) and of the
  // interval between frames.
  int FramesPresented() const { return presented_; }
  double AverageWorkSeconds() const { return presented_ ? workTotal_ / presented_ : 0; }
  double WorstWorkSeconds() const { return workWorst_; }
  // The median and the 99th percentile of a frame's work, in seconds.
  double MedianWorkSeconds() const { return workTimes_.Percentile(0.5); }
  double WorkSeconds99() const { return workTimes_.Percentile(0.99); }
  double AverageIntervalSeconds() const { return presented_ > 1 ? intervalTotal_ / (presented_ - 1) : 0; }
  // Whether the window was found to keep its picture between frames, so that a changed frame is drawn in it
  // only where it changed, with no kept copy to bring over.
  bool DrawsInPlace() const { return windowKeeps_ == WindowKeeps::Yes; }
  // The window's pixels as drawn last (ARGB), for tests.
  std::vector<std::uint32_t> WindowPixels() {
    std::vector<std::uint32_t> pixels;
    ReadWindow(pixels);
    return pixels;
  }
  // Text images made so far (a string rendered at a size): a text that fades or scales keeps its image.
  int TextImagesMade() const { return textImagesMade_; }
  // How long a text image stands in for the other sizes of its string: within it a text whose size changes
  // frame by frame is drawn scaled from the image, after it its own size is made.
  static constexpr double kScaledTextSeconds = 0.15;
  // How much larger than its image a text may be drawn before a larger image is made.
  static constexpr float kMostTextUpscale = 1.25f;

  SdlBackend(Player& player, const Options& options);

 private:
  struct CachedTexture {
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    std::weak_ptr<const Texture> source;
  };
  // A line of text drawn in white at one pixel size; each draw tints it with the command's colour and alpha.
  struct CachedText {
    SDL_Texture* texture = nullptr;
    int pixelSize = 0;
    int width = 0;
    int height = 0;
    int lastUsedFrame = 0;
    // When its pixels were made (the frame's unscaled time).
    double madeAt = 0;
  };
  // The image a text command is drawn from and how much it is scaled to its size (1: made at that size).
  struct TextImage {
    const CachedText* image = nullptr;
    float scale = 1;
  };

  bool Open(std::string* error);
  // Draws `list` whole, or only inside `area` over what the target holds already; `nudge` moves every
  // vertex down by that many pixels.
  void Draw(const DrawList& list, const std::optional<Rect>& area = std::nullopt, float nudge = 0);
  // The pixels a text command covers as drawn; nullopt without a font.
  std::optional<Rect> TextRect(const DrawCommand& command);
  // The cached image `command` is drawn from: the one of its pixel size, or, while its size keeps changing (a
  // scale tween), one of another size made moments ago, scaled; null when none fits and it must be made.
  TextImage FindTextImage(const DrawCommand& command);
  TTF_Font* TextFont(int size, int style);
  SDL_Texture* TextureFor(const std::shared_ptr<const Texture>& texture);
  TTF_Font* FontFor(int pixelSize);
  void DrawText(const DrawCommand& command);
  // Where the window is an X11 one drawn by OpenGL with GLX_MESA_copy_sub_buffer: its entry, display and window.
  void FindSubBufferCopy();
  // Draws once, off screen, with every kind of draw a frame makes, so a renderer that compiles its programs on
  // first use (the software OpenGL) does so before the first frame a player sees.
  void WarmUp();
  // Shows what was drawn in the window: only areas_ where it can bring over a part (see FindSubBufferCopy) and
  // not `whole`, else all of it.
  void PresentAreas(bool whole);
  // Draws a changed frame straight into the window, only where it changed: the window keeps its picture.
  void PresentInPlace(DrawList list, bool changed, bool console);
  // Presents what was drawn; while it is not known yet whether the window keeps its picture between frames,
  // `probe` reads the window before and after (see windowKeeps_).
  void PresentWindow(bool probe);
  void ReadWindow(std::vector<std::uint32_t>& pixels);
  // `list` as it is kept for the frame on screen: without the texts drawn scaled (see scaledTexts_).
  DrawList KeptAsDrawn(DrawList list);
  // Seconds of the frames' own clock (the virtual one in tests), which decides what waits.
  static double FrameClock();
  // Seconds of the real clock, which times a frame's work.
  static double PerformanceSeconds();
  // Counts the frame's work and time, after it was presented or let wait.
  void FinishFrame();
  void EvictUnused();
  void DrawConsole();

  Player& player_;
  Options options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  // The composed frame's pixels, kept between frames so that a frame is drawn only where it changed and
  // then copied to the window; null where the renderer has no render targets (each frame is drawn whole).
  SDL_Texture* frame_ = nullptr;
  // Whether frame_ holds the frame on screen; false after one was drawn straight to the window.
  bool frameKept_ = false;
  // Whether what the window shows stays in it after a present (a copying swap, a software window): found by
  // reading it before and after presents of pictures that changed; while unknown or not, each drawn frame is
  // drawn or copied whole. kProbesNeeded such presents in a row make it so; one that lost the picture, not.
  enum class WindowKeeps { Unknown, Yes, No };
  static constexpr int kProbesNeeded = 3;
  static constexpr int kMostProbes = 30;
  WindowKeeps windowKeeps_ = WindowKeeps::Unknown;
  // glXCopySubBufferMESA with its display and window, or null.
  void* subBufferCopy_ = nullptr;
  void* subBufferDisplay_ = nullptr;
  unsigned long subBufferWindow_ = 0;
  int probes_ = 0;
  int probesKept_ = 0;
  // The window before and after the present probed, and as presented by the probe before (empty when the present
  // before was not probed).
  std::vector<std::uint32_t> probeBefore_, probeAfter_, probeLast_;
  // How far down triangles are moved when drawn into frame_ (see Open).
  float targetNudge_ = 0;
  // The areas a changed frame is redrawn in, kept to reuse their storage.
  std::vector<Rect> areas_;
  // The textures a frame draws whose pixels are still to be made.
  std::vector<const Texture*> waiting_;
  std::map<const Texture*, CachedTexture> textures_;
  std::map<int, TTF_Font*> fonts_;
  // By string and style: the sizes each was made at.
  std::map<std::pair<std::string, int>, std::vector<CachedText>> texts_;
  // The commands of the frame being drawn whose text was drawn scaled from another size, by index: the kept
  // frame marks them changed, so that they are drawn again, at their own size once their size stays put.
  std::vector<std::size_t> scaledTexts_;
  const DrawList* drawing_ = nullptr;
  int textImagesMade_ = 0;
  std::string fontPath_;
  bool ttfReady_ = false;
  std::shared_ptr<console::ConsoleOverlay> console_;
  int presented_ = 0;
  double frameStart_ = 0;
  double previousStart_ = 0;
  // The frame clock (FrameClock) when the last frame drawn and the last frame composed began.
  double drawnStart_ = 0;
  double composedStart_ = 0;
  // Whether the last frame composed changed nothing or little (Backend::SmallChange), and whether this frame
  // brought window events (input among them).
  bool calm_ = false;
  bool eventsThisFrame_ = false;
  double workTotal_ = 0;
  double workWorst_ = 0;
  FrameWorkHistogram workTimes_;
  double intervalTotal_ = 0;
};

}  // namespace engine
