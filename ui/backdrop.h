#pragma once

#include <QWidget>

namespace ui {

// A container whose background is an asset picture covering its whole area (proportions
// kept, overflow cropped, centred). Children are laid out over it as usual.
class Backdrop : public QWidget {
public:
    explicit Backdrop(const QString& path, QWidget* parent = nullptr);

    // The same, holding content over the picture; content that does not fit is cut off, so
    // the picture always covers exactly the backdrop.
    Backdrop(const QString& path, QWidget* content, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString path_;
};

} // namespace ui
