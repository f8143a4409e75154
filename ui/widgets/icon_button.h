#pragma once

#include <QToolButton>

#include <functional>

namespace ui {

// A frameless button showing one icon, painted by Style as a tool button from its option
// (hover, pressed and keyboard focus are its state). It is named for screen readers by name,
// which is also its tooltip, and described by description (what pressing it does), which must
// differ from name: without a description of its own a screen reader reads the tooltip twice.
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
