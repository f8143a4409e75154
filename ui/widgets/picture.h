#pragma once

#include <QWidget>

namespace ui {

// An asset picture drawn at its given logical size, sharp at the screen's pixel ratio, or
// scaled down in proportion where it is laid out narrower than that; never scaled up. The alt
// text is its accessible name; a missing asset draws nothing.
class Picture : public QWidget {
    Q_OBJECT

public:
    Picture(const QString& path, QSize size, const QString& altText, QWidget* parent = nullptr);

    QString path() const { return path_; }
    QSize sizeHint() const override { return size_; }
    QSize minimumSizeHint() const override { return {1, 1}; }
    bool hasHeightForWidth() const override { return true; }
    // size's height scaled by w over size's width, for w below size's width.
    int heightForWidth(int w) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The box the picture is drawn into, centred in the widget: the given size scaled down to
    // the widget's.
    QSize drawnBox() const;

private:
    QString path_;
    QSize size_;
};

} // namespace ui
