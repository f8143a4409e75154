#pragma once

#include <QWidget>

class QHBoxLayout;

// A pale, see-through band with rounded corners that a row of controls stands on, so over a
// picture (the meadow's sky) the row reads as one piece with what stands below it rather than
// floating on its own. Its content is laid out in a row; it takes no input of its own.
class Shelf : public QWidget {
    Q_OBJECT

public:
    explicit Shelf(QWidget* parent = nullptr);
    QHBoxLayout* content() const { return layout_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QHBoxLayout* layout_;
};
