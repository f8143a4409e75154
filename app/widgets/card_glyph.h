#pragma once

#include <QIcon>
#include <QWidget>

// A small icon standing before a card's text (a coin before the balance): drawn from its icon
// at its size, sharp at any pixel ratio, and passed over by screen readers, since the text
// beside it says everything. It takes no input.
class CardGlyph : public QWidget {
    Q_OBJECT

public:
    CardGlyph(QIcon icon, int size, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon icon_;
    int size_;
};
