#pragma once
// The real display device: a window over the whole screen (the desktop's
// mode is never changed) that shows the 640 x 480 back buffer scaled up with
// nearest-neighbour sampling, paced at 60 frames a second: by the display's
// vertical sync where it holds, otherwise by a sleeping pacer, which also
// paces every pass whose frame is lost or fails.
#include <SDL.h>

#include <memory>

#include "display/frame_pacer.h"
#include "display/gamepad.h"
#include "display/paced_device.h"
#include "display/sdl_surface.h"
#include "game/surface.h"

namespace orch {

class SdlGameDisplay : public DisplayDevice, public PacedDevice {
 public:
  // Starts SDL's video, opens the window and its renderer. Throws
  // GameFailure when any of it fails (nothing is left open then).
  // fullScreen false opens it as a window on the desktop instead.
  static std::shared_ptr<SdlGameDisplay> Open(int bitsPerPixel, bool fullScreen = true);
  ~SdlGameDisplay() override;
  SdlGameDisplay(const SdlGameDisplay&) = delete;
  SdlGameDisplay& operator=(const SdlGameDisplay&) = delete;

  SurfacePtr Primary() override { return primary_; }
  SurfacePtr BackBuffer() override { return back_; }
  SurfacePtr CreateSurface(int width, int height) override;
  SurfacePtr LoadBitmap(const std::string& path) override;
  FlipResult Flip() override;
  void RestorePrimary() override;
  void Close() override;
  void FrameOver() override;

  // The renderer lost its textures (or, with deviceReset, itself): the next
  // flip reports a lost screen and the restore makes them anew.
  void MarkLost(bool deviceReset);

  // Paces the passes at percent of 60 a second. Below 100 the sleeping
  // pacer keeps the slower time, since the vertical sync cannot.
  void SetPassRate(int percent);

  // Tests show frames as fast as they come.
  void SetPaced(bool paced) { paced_ = paced; }
  bool UsesVsync() const { return vsync_; }
  const FramePacer& Pacer() const { return pacer_; }
  SDL_Window* Window() const { return window_; }

  // Over the whole screen, or a window on the desktop; switchable in play.
  bool FullScreen() const { return fullScreen_; }
  void SetFullScreen(bool fullScreen);
  // The controllers that play along while the window is open (null once
  // it is closed).
  Gamepads* Pads() { return pads_.get(); }
  SDL_Renderer* Renderer() const { return renderer_; }

  explicit SdlGameDisplay(int bitsPerPixel, bool fullScreen = true);  // use Open

 private:
  void OpenWindow();
  bool MakeRenderer();
  bool MakeTexture();
  void DestroyRenderer();

  int depth_;
  std::shared_ptr<SdlSurface> primary_;
  std::shared_ptr<SdlSurface> back_;
  SDL_Surface* convert_ = nullptr;  // each frame becomes the texture's format here
  bool videoStarted_ = false;
  bool fullScreen_ = true;
  std::unique_ptr<Gamepads> pads_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool lost_ = false;
  bool deviceReset_ = false;
  bool paced_ = true;
  bool vsync_ = false;
  bool framePaced_ = false;  // the frame of this pass was shown in its time
  FramePacer pacer_;
  VsyncCheck vsyncCheck_;
  PaceClock::time_point lastPresent_{};
};

}  // namespace orch
