#include "levels/replay_platform.h"

#include <memory>

#include "game/world_state.h"
#include "levels/solution.h"

namespace orch::levels {
namespace {

// A surface of a size and no pixels: every copy succeeds and draws nothing.
class BlankSurface : public Surface {
 public:
  BlankSurface(int width, int height) : width_(width), height_(height) {}
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  bool BltFast(int32_t, int32_t, Surface&, const Rect&, bool) override { return true; }
  void SetBlackColourKey() override {}
  uint32_t PixelRGB(int, int) const override { return 0; }

 private:
  int width_;
  int height_;
};

class BlankDisplay : public DisplayDevice {
 public:
  SurfacePtr Primary() override { return primary_; }
  SurfacePtr BackBuffer() override { return back_; }
  SurfacePtr CreateSurface(int width, int height) override { return std::make_shared<BlankSurface>(width, height); }
  // The picture files are not read: none of them changes what happens.
  SurfacePtr LoadBitmap(const std::string&) override { return std::make_shared<BlankSurface>(0, 0); }
  FlipResult Flip() override { return FlipResult::Ok; }
  void RestorePrimary() override {}
  void Close() override {}

 private:
  SurfacePtr primary_ = std::make_shared<BlankSurface>(640, 480);
  SurfacePtr back_ = std::make_shared<BlankSurface>(640, 480);
};

}  // namespace

// The recorded keys reach the game as the game's demonstrations feed them.
bool ReplayPlatform::KeyHeld(Key key) { return RecordedKeyHeld(keys, key); }

void ReplayPlatform::MessageBox(const std::string& title, const std::string&, BoxIcon) {
  // A death reports before the level restarts: this is where it happened.
  const WorldState& w = World();
  boxes.push_back(Box{title, w.PlayerX / 16, w.PlayerY / 16, w.Energy});
}

DisplayPtr ReplayPlatform::OpenDisplay(int) { return std::make_shared<BlankDisplay>(); }

}  // namespace orch::levels
