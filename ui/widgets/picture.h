#pragma once

#include "ui/resources/picture_cache.h"

#include <QWidget>

namespace ui {

// An asset picture drawn at a fixed logical size, sharp at the screen's pixel ratio.
// The alt text is its accessible name; a missing asset draws nothing.
class Picture : public QWidget {
    Q_OBJECT

public:
    Picture(const QString& path, QSize size, Fit fit, const QString& altText = {},
            QWidget* parent = nullptr);

    QString path() const { return path_; }
    QSize sizeHint() const override { return size_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // The box the picture is drawn into, centred in the widget; the given size by default.
    virtual QSize drawnBox() const { return size_; }

private:
    QString path_;
    QSize size_;
    Fit fit_;
};

} // namespace ui
