#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {

// Holds one content widget at its own width and at least its minimum height, cutting off
// whatever does not fit instead of growing the window or scrolling.
class Clip : public QWidget {
public:
    explicit Clip(QWidget* content, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void place();
    QPointer<QWidget> content_;
};

} // namespace ui
