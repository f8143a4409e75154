#include "app/widgets/task_card_text.h"

#include <QColor>

TaskCardText::TaskCardText(const QString& text, QWidget* parent) : QLabel(parent), plain_(text) {
    const qsizetype lineBreak = text.indexOf('\n');
    const QString name = lineBreak < 0 ? text : text.left(lineBreak);
    const QString rest = lineBreak < 0 ? QString() : text.mid(lineBreak + 1);
    QString html = name.toHtmlEscaped();
    if (lineBreak >= 0)
        html += QString("<br><span style=\"font-size:%1px; font-weight:bold; color:%2\">%3</span>")
                    .arg(rewardPixels)
                    .arg(QColor(rewardInk).name(), rest.toHtmlEscaped().replace('\n', "<br>"));
    setTextFormat(Qt::RichText);
    setText(html);
    setWordWrap(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    QFont f = font();
    f.setPixelSize(namePixels);
    setFont(f);
    setAccessibleName(text);
}
