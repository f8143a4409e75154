/*
 * Creates a page's title bar, content and column; content must stay declared before column, whose
 * initialiser installs the layout on it.
 */
#include "ui/widgets/page_start.h"

#include "ui/widgets/title_bar.h"

#include <QVBoxLayout>

namespace ui {

PageStart::PageStart(const QString& title, QMargins margins, int spacing)
    : bar(new TitleBar(title)), content(new QWidget), column(new QVBoxLayout(content)) {
    column->setContentsMargins(margins);
    column->setSpacing(spacing);
}

} // namespace ui
