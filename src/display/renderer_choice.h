#pragma once
// Which of SDL's renderers shows the game. Where OpenGL is itself drawn by
// the processor (no graphics card: a virtual machine, a virtual X server),
// SDL's own software renderer scales the frame for a fifth of the processor
// time and without the OpenGL driver's memory.
#include <SDL.h>

namespace orch {

// A renderer for window, with vertical sync when vsync is asked and the
// renderer offers it; null when none can be made.
//
// SDL's software renderer is taken, with OpenGL never loaded, when the X
// server offers no direct rendering (neither DRI3 nor DRI2), when
// SDL_RENDER_DRIVER asks for it, or when an earlier window of this run found
// OpenGL drawn in software. Otherwise SDL's first choice is made, and given
// up for the software renderer if it draws through a software rasteriser;
// that finding holds for the rest of the run.
SDL_Renderer* CreateGameRenderer(SDL_Window* window, bool vsync);

}  // namespace orch
