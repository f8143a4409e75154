#pragma once

#include <QFrame>

class QLabel;

namespace ui {

// A box with a thin border around one wrapped text.
class FramedBox : public QFrame {
public:
    FramedBox(const QString& text, int textPixels, QWidget* parent = nullptr);
    QLabel* label() const { return label_; }

private:
    QLabel* label_;
};

} // namespace ui
