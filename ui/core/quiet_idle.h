#pragma once

namespace ui {

// Settles the process-wide Qt settings that decide whether an idle game wakes for nothing:
// - the global thread pool, where pictures are decoded ahead of use, lets a worker go 250 ms
//   after its last job instead of waking after half a minute to end;
// - QPixmapCache holds nothing, so its half-minute sweep never runs (only the style's small
//   decorations would go there; the toolkit's pictures have their own cache).
// Process-wide and idempotent; the engine calls it as it is made, before the first screen.
void keepIdleQuiet();

} // namespace ui
