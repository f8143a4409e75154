#pragma once

#include <QColor>
#include <QProgressBar>

#include <cstdint>

// The pet screen's happiness meter: a progress bar from 0 to 100 that the toolkit's style draws
// as the caption "Happiness: " and a track of slots, one filled in colour for each started
// 5 points (none at 0 or below, all 20 from 96). Happiness below 0 shows, and reads, as 0;
// above 100 as 100. Tab reaches it, with the style's reading highlight, and nothing happens
// on a key.
//
// A screen reader meets a progress bar named "Happiness", described "<value> out of 100", whose
// value is the clamped happiness of 0..100, and whose text is the line a review of the screen
// reads there: "Happiness: <value> out of 100".
class HappinessMeter : public QProgressBar {
    Q_OBJECT

public:
    HappinessMeter(std::int64_t happiness, QColor colour, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
