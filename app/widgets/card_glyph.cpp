/*
 * Paints an icon at a fixed square size, centred in whatever area the widget is given.
 */
#include "app/widgets/card_glyph.h"

#include "ui/accessibility/accessible_role.h"

#include <QPainter>

CardGlyph::CardGlyph(QIcon icon, int size, QWidget* parent)
    : QWidget(parent), icon_(std::move(icon)), size_(size) {
    ui::hideFromScreenReaders(this);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize CardGlyph::sizeHint() const {
    return {size_, size_};
}

void CardGlyph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Half the spare room goes on each side: a 20-pixel icon in a widget 30 wide starts at x = 5.
    icon_.paint(&painter, QRect(QPoint(0, 0), QSize(size_, size_))
                              .translated((width() - size_) / 2, (height() - size_) / 2));
}
