#pragma once

#include <QMargins>
#include <QString>

class QVBoxLayout;
class QWidget;

namespace ui {

class TitleBar;

// What a screen's page starts from: its title bar, and the content of its body, whose column
// (a vertical layout) keeps margins from the content's edges and spacing between its items.
// All three are new; the screen hands the bar and the content's body to the navigator.
struct PageStart {
    PageStart(const QString& title, QMargins margins, int spacing);

    TitleBar* bar;
    QWidget* content;
    QVBoxLayout* column;
};

} // namespace ui
