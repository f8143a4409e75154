#pragma once

#include <QFrame>

namespace ui {

class Text;

// A box with a thin border around one wrapped text; screen readers present it as a group.
// QFrame paints it through the style: Style draws the frame in the look its shape
// names (Look::badge or Look::bubble).
// - badge: a warm pill, for a name.
// - bubble: a white speech bubble whose tail points up from its top edge, near its start; the
//   text stands below the tail.
class FramedBox : public QFrame {
    Q_OBJECT

public:
    enum class Shape { badge, bubble };

    FramedBox(const QString& text, int textPixels, Shape shape, QWidget* parent = nullptr);
    Text* label() const { return label_; }

private:
    Text* label_;
};

} // namespace ui
