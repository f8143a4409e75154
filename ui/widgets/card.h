#pragma once

#include <QFrame>

class QVBoxLayout;

namespace ui {

// A white card with rounded corners, a faint outline and a soft shadow below it; its content
// stacks vertically. Screen readers present it as a group.
class Card : public QFrame {
public:
    explicit Card(QWidget* parent = nullptr);
    QVBoxLayout* content() const { return layout_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* layout_;
};

} // namespace ui
