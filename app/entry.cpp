#include "data.h"

// The engine resolves this symbol in the game library and calls it to start the game.
extern "C" __attribute__((visibility("default"))) int fernquill_entry() {
    data();
    return 0;
}
