#pragma once

#include <QSize>
#include <QWidget>

namespace ui {

// The widget an engine draws into. Without a layout of its own it asks for a desktop-sized
// default, which the window's content size then follows.
class EngineView : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kDefaultSize{800, 600};

    explicit EngineView(QWidget* parent = nullptr);

    QSize sizeHint() const override;
};

} // namespace ui
