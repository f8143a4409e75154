#pragma once

#include <QToolButton>

#include <functional>

namespace ui {

// A round, frameless button showing one icon, named for screen readers by name.
class IconButton : public QToolButton {
public:
    IconButton(const QIcon& icon, const QString& name, QObject* context,
               std::function<void()> onPress, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace ui
