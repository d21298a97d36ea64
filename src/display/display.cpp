#include "display/display.h"

#include "display/kept_pictures.h"
#include "display/paced_device.h"
#include "display/text_lines.h"
#include "game/failure.h"
#include "game/platform.h"
#include "game/world_state.h"

namespace orch {
namespace {

DisplayDevice& Device() {
  WorldState& w = World();
  if (!w.DisplayDevice) throw GameFailure("the display is not open");
  return *w.DisplayDevice;
}

// A flip that keeps failing for another reason than a lost screen is given
// up after this many tries, so the loop can never stall on it.
constexpr int kMaxFlipTries = 100;

bool gFrameShown = false;

}  // namespace

void OpenDisplay() {
  WorldState& w = World();
  gFrameShown = false;
  w.DisplayDevice = Host().OpenDisplay(w.ColourDepth);
  if (!w.DisplayDevice) throw GameFailure("no display device");
  w.PrimarySurface = w.DisplayDevice->Primary();
  w.BackBuffer = w.DisplayDevice->BackBuffer();
  if (!w.PrimarySurface || !w.BackBuffer) throw GameFailure("the display has no back buffer");
}

bool FrameShownSinceOpen() { return gFrameShown; }

SurfacePtr CreateBlankSurface(int width, int height) {
  SurfacePtr s = Device().CreateSurface(width, height);
  s->SetBlackColourKey();
  return s;
}

SurfacePtr LoadBitmapSurface(const std::string& fullPath) {
  DisplayDevice& device = Device();
  return KeptOrLoaded(fullPath, World().DisplayDevice, [&] {
    SurfacePtr s = device.LoadBitmap(fullPath);
    s->SetBlackColourKey();
    return s;
  });
}

namespace {

// Flips until a flip is shown or lost, or the tries run out.
void Flip(DisplayDevice& device) {
  for (int attempt = 0; attempt < kMaxFlipTries; ++attempt) {
    switch (device.Flip()) {
      case FlipResult::Ok:
        return;
      case FlipResult::SurfaceLost:
        device.RestorePrimary();
        return;
      case FlipResult::Failed:
        break;
    }
  }
}

}  // namespace

void PresentFrame() {
  DisplayDevice& device = Device();
  gFrameShown = true;
  Flip(device);
  // Every pass is paced, whatever became of its frame.
  if (auto* paced = dynamic_cast<PacedDevice*>(&device)) paced->FrameOver();
}

void CloseDisplay() {
  WorldState& w = World();
  if (w.DisplayDevice) w.DisplayDevice->Close();
}

void ReleaseDisplay() {
  WorldState& w = World();
  ForgetKeptLines();
  ForgetKeptPictures();
  w.DroneSheet.reset();
  w.FontSurface.reset();
  w.PlayerSheet.reset();
  w.TilesetSurface.reset();
  w.BackgroundSurface.reset();
  w.BackBuffer.reset();
  w.PrimarySurface.reset();
  w.DisplayDevice.reset();
}

}  // namespace orch
