#pragma once

#include <QFrame>

namespace ui {

class Text;

// A box with a thin border around one wrapped text; screen readers present it as a group.
class FramedBox : public QFrame {
public:
    FramedBox(const QString& text, int textPixels, QWidget* parent = nullptr);
    Text* label() const { return label_; }

private:
    Text* label_;
};

} // namespace ui
