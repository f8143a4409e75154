#pragma once

#include <QPointer>
#include <QWidget>

class Sparkle;

namespace ui {
class RippleBand;
} // namespace ui

// One shop item as a tile: its label, and right under it its picture band, on a soft white
// backing inset from the column's edges, so label and picture read as one group and the items
// as three tiles. The label's lowest pixels lie over the band's empty top edge (a tap there
// reaches the band); the band keeps the tile's full width, so a tap anywhere across the
// column counts, also beside the backing.
class ShopTile : public QWidget {
    Q_OBJECT

public:
    // The backing's distance from the tile's sides.
    static constexpr int inset = 12;

    // Takes caption and band as its children.
    ShopTile(QWidget* caption, ui::RippleBand* band, QWidget* parent = nullptr);

    ui::RippleBand* band() const { return band_; }

    // Plays a short sparkle over the picture, once it is seen (decoration; see Sparkle).
    void sparkle();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The height the tile asks for: padding, the label, the band and room for the shadow.
    int preferredHeight() const;
    QPoint pictureCentre() const;

    QWidget* caption_;
    ui::RippleBand* band_;
    QPointer<Sparkle> sparkle_;
};
