/*
 * Maps a tile code to a flat 0xRRGGBB colour by fixed code ranges; any code outside every range,
 * negatives included, gets the last colour.
 */
#include "levels/role_colour.h"

namespace orch::levels {

uint32_t RoleColourRgb(int code) {
  if (code == 0 || (code >= 3 && code <= 7) || code == 57) return 0x609646;
  if (code == 1) return 0x785a3c;
  if (code == 2) return 0x285aaa;
  if (code >= 8 && code <= 12) return 0xfae650;
  if (code >= 13 && code <= 47) return 0xdc3c3c;
  if (code >= 48 && code <= 56) return 0xaa6e28;
  if (code == 58) return 0xfac828;
  if (code >= 59 && code <= 77) return 0x82828c;
  if (code >= 78 && code <= 80) return 0xc83cc8;
  return 0x286e32;
}

}  // namespace orch::levels
