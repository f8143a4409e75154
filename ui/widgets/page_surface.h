#pragma once

#include <QWidget>

namespace ui {

// The ground every page stands on: an opaque warm gradient from the theme's pageTop to its
// pageBottom, so no page is one flat colour however large the window.
class PageSurface : public QWidget {
    Q_OBJECT

public:
    explicit PageSurface(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui
