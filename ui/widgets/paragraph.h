#pragma once

#include "ui/widgets/text.h"

namespace ui {

// A text that stands in the middle when it fits on one line and otherwise wraps, its lines
// aligned to the left edge. Each line break at its end adds an empty line below it.
class Paragraph : public Text {
    Q_OBJECT

public:
    Paragraph(const QString& text, const TextStyle& style, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int naturalWidth_;
};

} // namespace ui
