#pragma once

#include <QColor>
#include <QProgressBar>

#include <cstdint>

class QVariantAnimation;

// The pet screen's happiness meter: a progress bar from 0 to 100 that the toolkit's style draws
// as the caption "Happiness: " and a track of slots, one filled in colour for each started
// 5 points (none at 0 or below, all 20 from 96). The bar holds the happiness clamped to 0..100
// (a progress bar keeps its value in its range); screen readers meet the happiness as the
// model holds it, also below 0. Tab reaches it, with the style's reading highlight, and
// nothing happens on a key.
//
// A screen reader meets a progress bar named "Happiness", described "<happiness> out of 100",
// whose value is the happiness, and whose text is the line a review of the screen reads there:
// "Happiness: <happiness> out of 100".
//
// On arrival the slots light one after another up to the value, in about 0.4 s: a decoration
// run by ui::ShownMotion, which starts it the first time the meter is seen. Held still, not yet
// started or ended, the meter shows its value. The motion changes neither the bar's value nor
// what screen readers are told, and repaints the meter only when a slot lights.
class HappinessMeter : public QProgressBar {
    Q_OBJECT

public:
    HappinessMeter(std::int64_t happiness, QColor colour, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // How many slots show lit now: those of the value, or fewer while the slots fill.
    int litSlots() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The slots the style fills for the bar's value.
    int valueSlots() const;
    // Repaints the track when the slots lit differ from those last painted.
    void followFill();

    QVariantAnimation* fill_ = nullptr; // none when no slot is lit
    int painted_ = -1;                  // slots lit at the last paint
};
