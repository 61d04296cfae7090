#pragma once

#include "skins.h"

namespace vorpex::art {

// The third shipped skin: a seaside look with its own outline (cut corners above, a tide
// line below), its own backgrounds and its own places for the controls of every window. It
// ships unlisted, for the player to import.
SkinStyle seasideStyle();
SkinPlan seasideSkin();

} // namespace vorpex::art
