/*
 * Keeps a picture within its given size and in proportion: the size policy lets a layout shrink it
 * and ask heightForWidth() for the matching height.
 */
#include "ui/widgets/fitted_picture.h"

#include <algorithm>

namespace ui {

FittedPicture::FittedPicture(const QString& path, QSize size, const QString& altText,
                             QWidget* parent)
    : Picture(path, size, Fit::contain, altText, parent), size_(size) {
    setMinimumSize(1, 1);
    setMaximumSize(size);
    QSizePolicy policy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int FittedPicture::heightForWidth(int w) const {
    // A width of zero or less must not reach the division below. For a size of 200 by 100, w = 150
    // gives 75.
    if (size_.width() <= 0 || w >= size_.width())
        return size_.height();
    return std::max(1, size_.height() * w / size_.width());
}

QSize FittedPicture::drawnBox() const {
    return size_.scaled(size().boundedTo(size_), Qt::KeepAspectRatio);
}

} // namespace ui
