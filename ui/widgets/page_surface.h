#pragma once

#include <QWidget>

namespace ui {

// The ground every page stands on: an opaque warm gradient from the theme's pageTop to its
// pageBottom, so no page is one flat colour however large the window.
class PageSurface : public QWidget {
    Q_OBJECT

public:
    explicit PageSurface(QWidget* parent = nullptr);

    // Whether widget is a control the player can reach with Tab on page: shown on it (whether
    // or not the page itself shows yet), enabled, and taking the focus by Tab. False for null.
    static bool isControlOn(const QWidget* widget, const QWidget* page);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui
