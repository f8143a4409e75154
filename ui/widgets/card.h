#pragma once

#include <QFrame>

class QVBoxLayout;

namespace ui {

// A white card with rounded corners, a faint outline and a soft shadow below it, in its bottom
// margin; its content stacks vertically. QFrame paints it through the style, which draws the
// frame in Style::Look::card. Screen readers present it as a group.
class Card : public QFrame {
    Q_OBJECT

public:
    explicit Card(QWidget* parent = nullptr);
    QVBoxLayout* content() const { return layout_; }

private:
    QVBoxLayout* layout_;
};

} // namespace ui
