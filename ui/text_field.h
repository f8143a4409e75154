#pragma once

#include <QString>
#include <QWidget>

namespace ui {

class LineEdit;

// What a text field holds, kept by its screen so the text outlives the field's widgets while
// the screen is covered. The game never reads it.
struct FieldState {
    QString text;
};

// A single-line text field with its label above it. The hint shows only while the field is
// empty and focused; hidden fields show one bullet per character. Enter does nothing, no
// length limit applies and nothing validates. Typed text is shown in bold.
class TextField : public QWidget {
public:
    TextField(FieldState& state, const QString& label, const QString& hint, bool hidden,
              QWidget* parent = nullptr);

    LineEdit* edit() const { return edit_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateHint();

    LineEdit* edit_;
    QString hint_;
};

} // namespace ui
