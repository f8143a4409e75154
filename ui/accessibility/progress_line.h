#pragma once

#include <QtGlobal>

class QProgressBar;

namespace ui {

// Makes screen readers meet bar as a progress bar whose text is one line of its accessible name
// and value ("Happiness: 30 out of 100"). Qt's own interface for a progress bar gives the value
// but no text, and the text is what a review of the screen (Orca's flat review) reads on the
// bar's line; without it the review reads the bare name. Value, range and description are the
// bar's. Call right after creating the bar.
void readProgressAsLine(QProgressBar* bar);

// The value screen readers meet on a bar read as a line, in its text, value and line, when it
// differs from what the bar holds: a value outside the bar's range, which a progress bar
// clamps (a happiness of -4 on a 0..100 meter shows no slot and reads "-4"). Range and
// description stay the bar's.
void setSpokenValue(QProgressBar* bar, qint64 value);

} // namespace ui
