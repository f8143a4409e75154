#pragma once

#include <QFrame>

namespace ui {

class Text;

// A framed box around one wrapped text, painted by the style in the look its shape names
// (Look::badge, for a name, or Look::bubble, a speech bubble whose tail rises from its top edge
// above the text); screen readers present it as a group.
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
