/*
 * Shows the game through an SDL window. The game draws into the back buffer; Flip converts it to
 * true colour if needed, uploads it to a streaming texture, scales it onto black, presents it and
 * copies it into the primary surface. Vertical sync paces passes at 60 Hz and full rate; otherwise
 * the sleeping pacer does, and FrameOver paces frames not shown. A reset marks the display lost
 * until RestorePrimary remakes the texture, and the renderer too after a device reset.
 */
#include "display/sdl_game_display.h"

#include <cstring>

#include "display/renderer_choice.h"
#include "display/viewport.h"
#include "display/window_mode.h"
#include "game/failure.h"
#include "game/world_state.h"

namespace orch {
namespace {

// The display refreshes at 60 Hz, so its vertical sync alone paces the game.
bool RefreshesAt60(SDL_Window* window) {
  SDL_DisplayMode mode;
  int index = SDL_GetWindowDisplayIndex(window);
  if (index < 0 || SDL_GetDesktopDisplayMode(index, &mode) != 0) return false;
  // SDL reports whole-number rates, so 59.94 Hz arrives as 59 or 60; one on either side counts as
  // 60.
  return mode.refresh_rate >= 59 && mode.refresh_rate <= 61;
}

// Every depth is shown through a true-colour texture: renderers scale that
// format fastest (a software one scales other formats pixel by pixel).
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_RGB888;

}  // namespace

SdlGameDisplay::SdlGameDisplay(int bitsPerPixel, bool fullScreen)
    : depth_(bitsPerPixel),
      primary_(SdlSurface::Create(SCREEN_WIDTH, SCREEN_HEIGHT, bitsPerPixel)),
      back_(SdlSurface::Create(SCREEN_WIDTH, SCREEN_HEIGHT, bitsPerPixel)),
      fullScreen_(fullScreen) {}

std::shared_ptr<SdlGameDisplay> SdlGameDisplay::Open(int bitsPerPixel, bool fullScreen) {
  PixelFormatForDepth(bitsPerPixel);  // an unsupported depth fails first
  auto display = std::make_shared<SdlGameDisplay>(bitsPerPixel, fullScreen);
  display->OpenWindow();  // the destructor undoes a half-done opening
  return display;
}

// These hints are set before the video starts and before any texture is made; scale quality 0 asks
// for nearest-neighbour scaling.
void SdlGameDisplay::OpenWindow() {
  // Ctrl-C stays the front end's; a message box over the game must not
  // minimise it.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw GameFailure(std::string("cannot start the video: ") + SDL_GetError());
  }
  videoStarted_ = true;
  window_ = CreateGameWindow(fullScreen_);
  if (window_ == nullptr) throw GameFailure(std::string("cannot open the game window: ") + SDL_GetError());
  // The conversion surface exists only when the depth's format differs from the texture's;
  // otherwise the back buffer uploads as it is.
  if (PixelFormatForDepth(depth_) != kTextureFormat) {
    convert_ = SDL_CreateRGBSurfaceWithFormat(0, SCREEN_WIDTH, SCREEN_HEIGHT, 32, kTextureFormat);
    if (convert_ == nullptr) throw GameFailure(std::string("cannot make the frame: ") + SDL_GetError());
  }
  vsync_ = RefreshesAt60(window_);
  if (!MakeRenderer() || !MakeTexture()) {
    throw GameFailure(std::string("cannot draw in the game window: ") + SDL_GetError());
  }
  SDL_ShowCursor(SDL_DISABLE);
  SDL_RaiseWindow(window_);
  pads_ = std::make_unique<Gamepads>();
}

// A period other than one frame, as at 50 percent, cannot come from a 60 Hz vertical sync.
void SdlGameDisplay::SetPassRate(int percent) {
  pacer_.SetPeriod(PassPeriod(percent));
  if (pacer_.Period() != kFramePeriod && vsync_) {
    if (renderer_ != nullptr) SDL_RenderSetVSync(renderer_, 0);
    vsync_ = false;  // the sleeping pacer takes over
  }
}

void SdlGameDisplay::SetFullScreen(bool fullScreen) {
  if (window_ == nullptr || fullScreen == fullScreen_) return;
  SetGameWindowKind(window_, fullScreen);
  fullScreen_ = fullScreen;
}

// vsync_ drops when the renderer did not grant it, and the check starts afresh so the old
// renderer's timings do not judge the new one.
bool SdlGameDisplay::MakeRenderer() {
  renderer_ = CreateGameRenderer(window_, vsync_);
  if (renderer_ == nullptr) return false;
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) != 0 || (info.flags & SDL_RENDERER_PRESENTVSYNC) == 0) vsync_ = false;
  vsyncCheck_ = VsyncCheck{};
  return true;
}

// Any old texture goes first; blend mode none lets the copy overwrite the cleared target.
bool SdlGameDisplay::MakeTexture() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  texture_ = SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_STREAMING, SCREEN_WIDTH,
                               SCREEN_HEIGHT);
  if (texture_ == nullptr) return false;
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  return true;
}

// The texture goes before the renderer that owns it; nulling both lets this run again.
void SdlGameDisplay::DestroyRenderer() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
}

SdlGameDisplay::~SdlGameDisplay() {
  Close();
  if (convert_ != nullptr) SDL_FreeSurface(convert_);
}

SurfacePtr SdlGameDisplay::CreateSurface(int width, int height) { return SdlSurface::Create(width, height, depth_); }

SurfacePtr SdlGameDisplay::LoadBitmap(const std::string& path) { return SdlSurface::Load(path, depth_); }

// deviceReset_ stays set through later target resets; only RestorePrimary's rebuild clears it.
void SdlGameDisplay::MarkLost(bool deviceReset) {
  lost_ = true;
  deviceReset_ = deviceReset_ || deviceReset;
}

FlipResult SdlGameDisplay::Flip() {
  if (window_ == nullptr) return FlipResult::Failed;
  // Reset notices that came since the last look at the window's events.
  SDL_Event events[4];
  // Removes up to four reset events from the queue (the two types bound the range), so the event
  // pump does not see them again.
  int n = SDL_PeepEvents(events, 4, SDL_GETEVENT, SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET);
  for (int i = 0; i < n; ++i) MarkLost(events[i].type == SDL_RENDER_DEVICE_RESET);
  // lost_ stays set until RestorePrimary succeeds; until then every flip reports SurfaceLost
  // without drawing.
  if (lost_ || renderer_ == nullptr || texture_ == nullptr) return FlipResult::SurfaceLost;

  SDL_Surface* frame = back_->Raw();
  if (convert_ != nullptr) {
    if (SDL_BlitSurface(frame, nullptr, convert_, nullptr) != 0) return FlipResult::Failed;
    frame = convert_;
  }
  if (SDL_UpdateTexture(texture_, nullptr, frame->pixels, frame->pitch) != 0) return FlipResult::Failed;
  int outW = 0, outH = 0;
  if (SDL_GetRendererOutputSize(renderer_, &outW, &outH) != 0) return FlipResult::Failed;
  Viewport v = PictureViewport(outW, outH);
  SDL_Rect to{v.x, v.y, v.w, v.h};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  if (SDL_RenderClear(renderer_) != 0 || SDL_RenderCopy(renderer_, texture_, nullptr, &to) != 0) {
    return FlipResult::Failed;
  }
  // Without vsync the pacer sleeps before the present; with it, the present waits for the refresh
  // and the pacer only learns the time.
  if (paced_ && !vsync_) pacer_.Wait();
  SDL_RenderPresent(renderer_);
  if (paced_ && vsync_) {
    PaceClock::time_point now = PaceClock::now();
    pacer_.Shown(now);  // a frame lost next is paced from here
    vsyncCheck_.Note(now - lastPresent_);
    lastPresent_ = now;
    if (vsyncCheck_.Failed()) {
      SDL_RenderSetVSync(renderer_, 0);  // the sleeping pacer takes over
      vsync_ = false;
    }
  }
  framePaced_ = true;
  // The screen surface holds what is shown now.
  SDL_Surface* shown = primary_->Raw();
  std::memcpy(shown->pixels, back_->Raw()->pixels, static_cast<size_t>(shown->pitch) * shown->h);
  return FlipResult::Ok;
}

// A flip that returned SurfaceLost or Failed leaves framePaced_ false, so the pass waits here; the
// flag is then cleared for the next pass.
void SdlGameDisplay::FrameOver() {
  // A frame that was not shown was paced by nothing yet.
  if (paced_ && !framePaced_) pacer_.Wait();
  framePaced_ = false;
}

// A device reset or a missing renderer rebuilds the renderer and then the texture; a targets reset
// only remakes the texture. lost_ clears only when all of it works.
void SdlGameDisplay::RestorePrimary() {
  if (window_ == nullptr) return;
  if (deviceReset_ || renderer_ == nullptr) {
    DestroyRenderer();
    if (!MakeRenderer()) return;  // still lost: the next flip tries again
    deviceReset_ = false;
  }
  if (!MakeTexture()) return;
  lost_ = false;
}

void SdlGameDisplay::Close() {
  // The controllers go before the video quits; the cursor returns only where a window was open.
  pads_.reset();
  DestroyRenderer();
  if (window_ != nullptr) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_ShowCursor(SDL_ENABLE);
  }
  if (videoStarted_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
  }
}

}  // namespace orch
