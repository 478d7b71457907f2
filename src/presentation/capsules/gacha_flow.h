// How a level offers the capsule machine: at its start (before every step, when the rules say the start) and after
// its completion. While the machine's page is up the music is down, and the level's camera draws the street blurred
// behind it (the page's doing).
#pragma once

#include "engine/reactive/callback.h"

namespace GachaSystem {

/// The machine when it may open at a level's start; `next` once its page has hidden, or at once.
void TryShowGachaAtStart(Callback next);
/// The machine after a completed level, when it may open at the end and the level earned Gears or the opening is
/// free; `next` once its page has hidden. False, and `next` untouched, when it is not offered.
bool TryShowGachaAfterLevel(int levelGears, Callback next);

}  // namespace GachaSystem
