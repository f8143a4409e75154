#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;

namespace ui {

// What a text field holds, kept by its screen so the text outlives the field's widgets while
// the screen is covered. The game never reads it.
struct FieldState {
    QString text;
};

// A single-line text field, Qt's QLineEdit, with its label above it, in the text colour of
// where the field stands (its parent's palette).
// - No length limit applies and nothing validates: the text is kept exactly as typed or pasted,
//   control characters and NUL included.
// - The hint shows only while the field is empty and has the focus.
// - The cursor does not blink, in any field of the application from the first made on: a
//   focused field repaints only when something about it changes, whatever it holds.
// - Enter does nothing: the field leaves the key to its parents.
// - A hidden field is in Password mode: nothing is copied, cut or dragged out of it, and its
//   text reaches neither input methods (see FieldEdit) nor assistive technology, which get
//   passwordMask instead.
class TextField : public QWidget {
    Q_OBJECT

public:
    TextField(FieldState& state, const QString& label, const QString& hint, bool hidden,
              QWidget* parent = nullptr);

    QLineEdit* edit() const { return edit_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateHint();

    QLineEdit* edit_;
    QString hint_;
};

} // namespace ui
