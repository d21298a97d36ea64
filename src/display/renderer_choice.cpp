#include "display/renderer_choice.h"

#include <SDL_syswm.h>

#include <cctype>
#include <cstring>
#include <string>

namespace orch {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
bool gSoftwareOpenGl = false;

}  // namespace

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

int SoftwareRendererIndex() {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name != nullptr && std::strcmp(info.name, "software") == 0) {
      return i;
    }
  }
  return -1;
}

bool SoftwareOpenGlFound() {
  // SDL_RENDER_DRIVER=software in the environment asks for the software
  // renderer from the start, so OpenGL is never even loaded.
  const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return gSoftwareOpenGl || (wanted != nullptr && SDL_strcasecmp(wanted, "software") == 0);
}

void NoteSoftwareOpenGl() { gSoftwareOpenGl = true; }

}  // namespace orch
