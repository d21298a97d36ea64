#pragma once
// Copies of pixel rows between two surfaces of one pixel format: the tiles,
// sprites and text of every pass. SDL's blitter does the same, but its
// set-up for each copy costs more than moving a 16 x 16 tile, and its
// keyed copy of encoded runs spends most of its time starting tiny moves.
#include <cstddef>
#include <cstdint>

namespace orch {

// Copies rows of `bytes` bytes each, `rows` times, stepping each side by its
// own pitch. The two areas must not overlap.
void CopyPixelRows(const uint8_t* from, int fromPitch, uint8_t* to, int toPitch, size_t bytes, int rows);

// Copies rows of `width` pixels of `bytesPerPixel` (1 to 4) bytes each,
// leaving the target pixel wherever the source pixel equals `key` exactly.
// Returns false, copying nothing, for another pixel size.
bool CopyKeyedPixelRows(const uint8_t* from, int fromPitch, uint8_t* to, int toPitch, int width, int rows,
                        int bytesPerPixel, uint32_t key);

}  // namespace orch
