/*
 * Pairs each icon with its SVG path and passes the caller's colour on to ui::Icons::tinted. The
 * leading ":" makes these Qt resource paths, looked up in the resources built into the program and
 * not on disk, so renaming a file means changing its path here too.
 */
#include "app/widgets/game_icons.h"

#include "ui/resources/icons.h"

QIcon GameIcons::help(QColor color) {
    return ui::Icons::tinted(QStringLiteral(":/assets/icons/help.svg"), color);
}

QIcon GameIcons::check(QColor color) {
    return ui::Icons::tinted(QStringLiteral(":/assets/icons/check.svg"), color);
}

QIcon GameIcons::swap(QColor color) {
    return ui::Icons::tinted(QStringLiteral(":/assets/icons/swap.svg"), color);
}

QIcon GameIcons::taskList(QColor color) {
    return ui::Icons::tinted(QStringLiteral(":/assets/icons/task-list.svg"), color);
}

QIcon GameIcons::bag(QColor color) {
    return ui::Icons::tinted(QStringLiteral(":/assets/icons/bag.svg"), color);
}

QIcon GameIcons::coin(QColor color) {
    return ui::Icons::tinted(QStringLiteral(":/assets/icons/coin.svg"), color);
}

QIcon GameIcons::heart(QColor color) {
    return ui::Icons::tinted(QStringLiteral(":/assets/icons/heart.svg"), color);
}
