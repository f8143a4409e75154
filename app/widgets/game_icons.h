#pragma once

#include <QColor>
#include <QIcon>

// The game's own icons, in any colour: symbolic SVG files packed with the game's assets
// (assets/icons/), drawn by ui::Icons::tinted, so they fit Button::setGlyph.
class GameIcons {
public:
    // A question mark in a circle.
    static QIcon help(QColor color);
    // A tick: a task done.
    static QIcon check(QColor color);
    // Two arrows chasing each other round: swap for another.
    static QIcon swap(QColor color);
    // A clipboard with ticked lines: the task list.
    static QIcon taskList(QColor color);
    // A shopping bag.
    static QIcon bag(QColor color);
    // A coin: the coin balance.
    static QIcon coin(QColor color);
    // A heart: the happiness.
    static QIcon heart(QColor color);
};
