#pragma once

#include <QWidget>

namespace ui {

// A container whose background is an asset picture covering its whole area (proportions
// kept, overflow cropped, centred). Children are laid out over it as usual.
class Backdrop : public QWidget {
public:
    explicit Backdrop(const QString& path, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString path_;
};

} // namespace ui
