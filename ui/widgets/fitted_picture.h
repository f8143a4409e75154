#pragma once

#include "ui/widgets/picture.h"

namespace ui {

// A picture drawn at its given size, or scaled down in proportion when the width it is
// laid out at is narrower than that; never scaled up. Named and presented like a Picture.
class FittedPicture : public Picture {
    Q_OBJECT

public:
    FittedPicture(const QString& path, QSize size, const QString& altText,
                  QWidget* parent = nullptr);

    QSize sizeHint() const override { return size_; }
    QSize minimumSizeHint() const override { return {1, 1}; }
    bool hasHeightForWidth() const override { return true; }
    // size's height scaled by w over size's width, for w below size's width.
    int heightForWidth(int w) const override;

protected:
    QSize drawnBox() const override;

private:
    QSize size_;
};

} // namespace ui
