#include "display/renderer_choice.h"

#include <SDL_syswm.h>

#include <cctype>
#include <cstring>
#include <string>

namespace orch {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
// OpenGL was found drawn in software, or the software renderer was asked
// for: every later window of the run takes the software renderer.
bool gSoftwareOnly = false;

// Whether renderer draws through an OpenGL whose driver is a software
// rasteriser. False for any other renderer.
bool DrawsThroughSoftwareOpenGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) return false;
  if (std::strncmp(info.name, "opengl", 6) != 0) return false;  // "opengl" and "opengles2"
  // A new renderer leaves its context current on this thread.
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (getString == nullptr) return false;
  const unsigned char* name = getString(kGlRenderer);
  if (name == nullptr) return false;
  std::string lower;
  for (const unsigned char* p = name; *p != 0; ++p) lower += static_cast<char>(std::tolower(*p));
  for (const char* rasteriser : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
    if (lower.find(rasteriser) != std::string::npos) return true;
  }
  return false;
}

// Whether window lives on an X server that offers no direct rendering, where
// OpenGL can only be drawn by the processor or sent to the server. Asked
// before OpenGL is loaded, so a run that does not need it never maps its
// driver. False on any other video driver.
bool XServerLacksDirectRendering(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  if (window == nullptr || SDL_GetWindowWMInfo(window, &wm) != SDL_TRUE || wm.subsystem != SDL_SYSWM_X11 ||
      wm.info.x11.display == nullptr) {
    return false;
  }
  // SDL has the X client library loaded already; it is looked up, not linked.
  void* x11 = SDL_LoadObject("libX11.so.6");
  if (x11 == nullptr) return false;
  auto query = reinterpret_cast<decltype(&XQueryExtension)>(SDL_LoadFunction(x11, "XQueryExtension"));
  bool lacks = false;
  if (query != nullptr) {
    int opcode = 0, event = 0, error = 0;
    lacks = !query(wm.info.x11.display, "DRI3", &opcode, &event, &error) &&
            !query(wm.info.x11.display, "DRI2", &opcode, &event, &error);
  }
  SDL_UnloadObject(x11);
  return lacks;
#else
  (void)window;
  return false;
#endif
}

// The index of SDL's software renderer among its render drivers; -1 if SDL
// has none.
int SoftwareRendererIndex() {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name != nullptr && std::strcmp(info.name, "software") == 0) {
      return i;
    }
  }
  return -1;
}

bool SoftwareRendererAsked() {
  const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return wanted != nullptr && SDL_strcasecmp(wanted, "software") == 0;
}

}  // namespace

SDL_Renderer* CreateGameRenderer(SDL_Window* window, bool vsync) {
  int software = SoftwareRendererIndex();
  if (!gSoftwareOnly && software >= 0 && (SoftwareRendererAsked() || XServerLacksDirectRendering(window))) {
    gSoftwareOnly = true;
  }
  if (!gSoftwareOnly) {
    SDL_Renderer* renderer = vsync ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, 0);
    if (software < 0 || !DrawsThroughSoftwareOpenGl(renderer)) return renderer;
    gSoftwareOnly = true;
    SDL_DestroyRenderer(renderer);
  }
  // The window's pixels go straight to the screen, not through OpenGL.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, software, 0);
  return renderer != nullptr ? renderer : SDL_CreateRenderer(window, -1, 0);
}

}  // namespace orch
