#pragma once

#include <QHash>
#include <QLabel>

#include <utility>

// A task card's one text, the task's card text ("<name> \nCoins: <reward>"): its first line,
// the task's name, in the card's larger type, and the lines after it, the reward, set apart in
// a smaller bold coin brown. It is a plain-text label holding exactly the text given (its
// accessible name), drawn in those two styles; both parts wrap in a narrow card.
class TaskCardText : public QLabel {
    Q_OBJECT

public:
    // The name's size in logical pixels, and the reward line's.
    static constexpr int namePixels = 16;
    static constexpr int rewardPixels = 14;
    // The reward line's ink: 7:1 on a white card.
    static constexpr QRgb rewardInk = 0x7A4E00;

    explicit TaskCardText(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int w) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    using Boxes = std::pair<QRect, QRect>;

    QFont rewardFont() const;
    // The boxes of the name and of the reward at the given inner width, from the top left:
    // measured once per width and font, since layouts ask the same few widths many times.
    const Boxes& boxes(int inner) const;
    // The widths of the whole text on one line and of its longest word, once per font.
    void measureWidths() const;

    QString name_;
    QString reward_;
    mutable QHash<int, Boxes> boxes_;
    mutable int naturalWidth_ = -1;
    mutable int wordWidth_ = 0;
};
