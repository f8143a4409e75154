#pragma once

#include "ui/widgets/text.h"

namespace ui {

// A line of text that ends in a row of marks ("Happiness: ||||||"), drawn as a meter: the
// caption, then a faint track of slotCount with one bold slot, in the meter's colour, for each
// mark. The text stays the caption and marks, so it reads the same wherever text is read; a
// screen reader meets a progress bar named by its accessible name, whose value is value out of
// maximum (a value below 0 is reported as 0) and whose text is the name and value in words
// ("Happiness: 30 out of 100"), what a review of the screen reads on the meter's line.
class MarkMeter : public Text {
public:
    // marks: how many of slotCount are filled (clamped to 0..slotCount).
    MarkMeter(const QString& caption, int marks, int slotCount, QColor color, qint64 value,
              qint64 maximum, QWidget* parent = nullptr);

    int marks() const { return marks_; }
    qint64 value() const { return value_; }
    qint64 maximum() const { return maximum_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    int marks_;
    int slotCount_;
    QColor color_;
    qint64 value_;
    qint64 maximum_;
};

} // namespace ui
