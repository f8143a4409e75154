#pragma once

#include <QFrame>

class QVBoxLayout;

namespace ui {

// A card, painted by the style in Style::Look::card with its shadow in its bottom margin;
// its content stacks vertically. Screen readers present it as a group.
class Card : public QFrame {
    Q_OBJECT

public:
    explicit Card(QWidget* parent = nullptr);
    QVBoxLayout* content() const { return layout_; }

private:
    QVBoxLayout* layout_;
};

} // namespace ui
