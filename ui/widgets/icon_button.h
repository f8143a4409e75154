#pragma once

#include <QToolButton>

#include <functional>

namespace ui {

// A round, frameless button showing one icon: a soft disc under the pointer, a ring while the
// keyboard focus is on it. Style paints it as a tool button from its option, whose state
// carries hover, pressed and the keyboard focus, from which the style shows the ring. It is named
// for screen readers by name, which is also its tooltip, and described by description (what
// pressing it does), which must differ from name: without a description of its own a screen reader
// would read the tooltip twice.
class IconButton : public QToolButton {
    Q_OBJECT

public:
    IconButton(const QIcon& icon, const QString& name, const QString& description,
               std::function<void()> onPress, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui
