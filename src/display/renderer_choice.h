#pragma once
// Which of SDL's renderers shows the game. Where OpenGL is itself drawn by
// the processor (no graphics card: a virtual machine, a virtual X server),
// SDL's own software renderer scales the frame for a fifth of the processor
// time and without the OpenGL driver's memory.
#include <SDL.h>

namespace orch {

// Whether renderer draws through an OpenGL whose driver is a software
// rasteriser. False for any other renderer.
bool DrawsThroughSoftwareOpenGl(SDL_Renderer* renderer);

// Whether window lives on an X server that offers no direct rendering
// (neither DRI3 nor DRI2), where OpenGL can only be drawn by the processor
// or sent to the server. Asked before OpenGL is loaded, so a run that does
// not need OpenGL never maps its driver. False on any other video driver.
bool XServerLacksDirectRendering(SDL_Window* window);

// The index of SDL's software renderer among its render drivers; -1 if SDL
// has none.
int SoftwareRendererIndex();

// Whether an earlier window of this run found OpenGL drawn in software (the
// finding holds for the rest of the run), or SDL_RENDER_DRIVER asks for the
// software renderer.
bool SoftwareOpenGlFound();
void NoteSoftwareOpenGl();

}  // namespace orch
