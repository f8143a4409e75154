#pragma once

#include <QLabel>

// A task card's one text, the task's card text ("<name> \nCoins: <reward>"): its first line,
// the task's name, in the card's larger type, and the lines after it, the reward, set apart in
// a smaller bold coin brown. Shown as rich text but read as the plain card text: its accessible
// name is exactly the text given. It wraps in a narrow card.
class TaskCardText : public QLabel {
    Q_OBJECT

public:
    // The name's size in logical pixels, and the reward line's.
    static constexpr int namePixels = 16;
    static constexpr int rewardPixels = 14;
    // The reward line's ink: 7:1 on a white card.
    static constexpr QRgb rewardInk = 0x7A4E00;

    explicit TaskCardText(const QString& text, QWidget* parent = nullptr);

    // The card text as given, which screen readers are told.
    const QString& plainText() const { return plain_; }

private:
    QString plain_;
};
