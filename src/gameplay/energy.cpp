#include "gameplay/energy.h"

#include "flow/level_flow.h"
#include "game/world_state.h"

namespace orch {
namespace {

constexpr int16_t kEnergyCap = 500;

struct EnergyBand {
  int16_t top;  // the band holds energies up to and including this value
  const char* phrase;
};

// Tested from the lowest band up; the first that holds the energy wins.
constexpr EnergyBand kBands[] = {
    {10, "Nearly Out Of It"},
    {20, "Getting Dangerously Close"},
    {40, "Living Dangerously"},
    {50, "On a knife edge"},
    {75, "Perfectly Safe"},
    {100, "Feelin Fine"},
    {150, "Havin a great time"},
    {200, "Steroid Heaven"},
    {300, "Over the moon"},
    {400, "Over the moon and to the stars"},
    {500, "High as a kite"},
};

}  // namespace

const char* EnergyPhrase(int16_t energy) {
  if (energy < 0) return nullptr;
  for (const EnergyBand& band : kBands) {
    if (energy <= band.top) return band.phrase;
  }
  return nullptr;
}

void UpdateStatus(int16_t cause) {
  WorldState& w = World();
  // Death comes first and only at exactly 0: the cap never kills.
  if (w.Energy == 0) KillPlayer(cause);
  if (w.Energy > kEnergyCap) w.Energy = kEnergyCap;
  if (const char* phrase = EnergyPhrase(w.Energy)) w.StatusMessage = phrase;
}

}  // namespace orch
