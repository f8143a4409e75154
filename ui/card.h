#pragma once

#include <QFrame>

class QVBoxLayout;

namespace ui {

// A white card with rounded corners and a faint outline; its content stacks vertically.
// Screen readers present it as a group.
class Card : public QFrame {
public:
    explicit Card(QWidget* parent = nullptr);
    QVBoxLayout* content() const { return layout_; }

private:
    QVBoxLayout* layout_;
};

} // namespace ui
