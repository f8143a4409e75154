#pragma once

#include <QFrame>

namespace ui {

class Text;

// A box with a thin border around one wrapped text; screen readers present it as a group.
// - badge: a warm pill, for a name.
// - bubble: a white speech bubble whose tail points up from its top edge, near its start.
class FramedBox : public QFrame {
public:
    enum class Shape { badge, bubble };

    FramedBox(const QString& text, int textPixels, Shape shape, QWidget* parent = nullptr);
    Text* label() const { return label_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Text* label_;
    Shape shape_;
};

} // namespace ui
