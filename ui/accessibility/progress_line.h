#pragma once

class QProgressBar;

namespace ui {

// Makes screen readers meet bar as a progress bar whose text is one line of its accessible name
// and value ("Happiness: 30 out of 100"). Qt's own interface for a progress bar gives the value
// but no text, and the text is what a review of the screen (Orca's flat review) reads on the
// bar's line; without it the review reads the bare name. Value, range and description are the
// bar's. Call right after creating the bar.
void readProgressAsLine(QProgressBar* bar);

} // namespace ui
