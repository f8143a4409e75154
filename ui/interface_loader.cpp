/*
 * Turns a Designer interface file into a ready NativeWindow, or into nothing plus an error
 * message. loadMainWindow() has QUiLoader build the widget tree, which calls back into
 * createWidget() for each widget; there the class registry is asked before Qt's own classes. The
 * window's dynamic properties are then checked, and only a window that passes is initialised.
 * error_ is shared by all steps, and the first message recorded in a load is the one kept.
 */
#include "interface_loader.h"

#include <QCoreApplication>

#include "class_registry.h"
#include "native_window.h"

#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QXmlStreamReader>

#include <optional>

namespace ui {

namespace {

// Reads words such as "titled|closable" into a mask. An empty text is refused, so a window without
// any style has to say "borderless". Empty parts are skipped before trimming: "titled||closable"
// is accepted, but a part holding just a space becomes an unknown word and fails.
std::optional<NativeWindow::StyleMask> parseStyleMask(const QString& text) {
    NativeWindow::StyleMask mask;
    const QStringList words = text.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    if (words.isEmpty()) {
        return std::nullopt;
    }
    for (const QString& raw : words) {
        const QString word = raw.trimmed();
        if (word == QLatin1String("borderless")) {
            continue;
        } else if (word == QLatin1String("titled")) {
            mask |= NativeWindow::Style::Titled;
        } else if (word == QLatin1String("closable")) {
            mask |= NativeWindow::Style::Closable;
        } else if (word == QLatin1String("miniaturizable")) {
            mask |= NativeWindow::Style::Miniaturizable;
        } else if (word == QLatin1String("resizable")) {
            mask |= NativeWindow::Style::Resizable;
        } else {
            return std::nullopt;
        }
    }
    return mask;
}

// The geometry property of the top-level widget. QUiLoader only takes its size, but the
// position is part of the window's frame too.
std::optional<QRect> topLevelFrame(const QByteArray& document) {
    QXmlStreamReader xml(document);
    int depth = 0;
    int widgetDepth = 0;
    int geometryDepth = 0;
    QRect frame;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            // geometryDepth stays 0 until the property is found, and depth is at least 1 at an end
            // element, so this holds only when the geometry property itself closes.
            if (depth == geometryDepth) {
                return frame;
            }
            --depth;
        } else if (xml.isStartElement()) {
            ++depth;
            if (widgetDepth == 0 && xml.name() == QLatin1String("widget")) {
                widgetDepth = depth;
            } else if (widgetDepth > 0 && depth == widgetDepth + 1 &&
                       xml.name() == QLatin1String("property") &&
                       xml.attributes().value(QLatin1String("name")) == QLatin1String("geometry")) {
                // Reached only for a direct child of the first widget element, so the geometry of
                // nested widgets is passed over. With ui at depth 1 and the widget at 2, the
                // property is at 3 and its x, y, width and height are at 5.
                geometryDepth = depth;
            } else if (geometryDepth > 0 && depth == geometryDepth + 2) {
                const QString field = xml.name().toString();
                const int value = xml.readElementText().toInt();
                --depth; // readElementText() consumed the end element
                if (field == QLatin1String("x")) {
                    // moveLeft() and moveTop() keep the size, so the four fields may come in any
                    // order.
                    frame.moveLeft(value);
                } else if (field == QLatin1String("y")) {
                    frame.moveTop(value);
                } else if (field == QLatin1String("width")) {
                    frame.setWidth(value);
                } else if (field == QLatin1String("height")) {
                    frame.setHeight(value);
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace

// Keeps the application's library paths and empties the live list, so that nothing is searched for
// plug-ins until the InterfaceLoader constructor puts them back.
WithoutDesignerPlugins::WithoutDesignerPlugins() : libraryPaths(QCoreApplication::libraryPaths()) {
    QCoreApplication::setLibraryPaths({});
}

InterfaceLoader::InterfaceLoader(const ClassRegistry& registry) : registry_(registry) {
    // Our classes come from the registry; no Designer plug-in is ever needed.
    clearPluginPaths();
    QCoreApplication::setLibraryPaths(WithoutDesignerPlugins::libraryPaths);
}

std::unique_ptr<NativeWindow> InterfaceLoader::loadMainWindow(const QString& fileName) {
    fileName_ = fileName;
    error_.clear();

    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return fail(QStringLiteral("cannot open the interface file %1: %2")
                        .arg(fileName, file.errorString()));
    }
    const QByteArray document = file.readAll();
    QBuffer buffer;
    buffer.setData(document);
    buffer.open(QIODevice::ReadOnly);
    // Widgets made while loading (the menu bar asks its style for icons) would otherwise load
    // every image-format plug-in to read Qt's own built-in PNG icons.
    std::unique_ptr<QWidget> top;
    {
        // The paths must be restored straight after load(), whether it worked or not, since they
        // apply to the whole application.
        QCoreApplication::setLibraryPaths({});
        top.reset(load(&buffer));
        QCoreApplication::setLibraryPaths(WithoutDesignerPlugins::libraryPaths);
    }
    // Checked before the null test, because createWidget() records a more precise reason than
    // QUiLoader's errorString().
    if (!error_.isEmpty()) {
        return nullptr;
    }
    if (top == nullptr) {
        return fail(
            QStringLiteral("the interface file %1 is invalid: %2").arg(fileName, errorString()));
    }
    auto* window = qobject_cast<NativeWindow*>(top.get());
    if (window == nullptr) {
        return fail(
            QStringLiteral("the top-level widget of the interface file %1 is a %2, not a window "
                           "class from the class registry")
                .arg(fileName, QLatin1String(top->metaObject()->className())));
    }
    // Ownership moves from top to result; the release has to follow at once, or both would delete
    // the window.
    std::unique_ptr<NativeWindow> result(window);
    top.release();

    // The window's own mask is the default, replaced as a whole when the file has a styleMask
    // property.
    NativeWindow::StyleMask styleMask = result->styleMask();
    if (const QVariant value = result->property("styleMask"); value.isValid()) {
        const auto parsed = parseStyleMask(value.toString());
        if (!parsed) {
            return fail(QStringLiteral("the interface file %1 has an invalid styleMask \"%2\"")
                            .arg(fileName, value.toString()));
        }
        styleMask = *parsed;
    }
    if (const QVariant value = result->property("backing");
        value.isValid() && value.toString() != QLatin1String("buffered")) {
        return fail(QStringLiteral("the interface file %1 has an invalid backing \"%2\"")
                        .arg(fileName, value.toString()));
    }
    bool defer = true;
    if (const QVariant value = result->property("defer"); value.isValid()) {
        defer = value.toBool();
    }
    for (const QAction* action : result->findChildren<QAction*>()) {
        const QVariant role = action->property("applicationAction");
        if (role.isValid() && role != QLatin1String("terminate") &&
            role != QLatin1String("about")) {
            return fail(QStringLiteral("the action %1 in the interface file %2 has an unknown "
                                       "applicationAction \"%3\"")
                            .arg(action->objectName(), fileName, role.toString()));
        }
    }

    // Comes last, so a file refused by a check above never gets its window initialised. The size
    // and position are read from the document itself, with the widget's geometry as the fallback.
    const QRect contentRect = topLevelFrame(document).value_or(result->geometry());
    result->initWithContentRect(contentRect, styleMask, NativeWindow::Backing::Buffered, defer);
    return result;
}

// QUiLoader calls this for each widget it meets. After a first failure it returns null for the
// rest, so no more widgets are made for a load that will be thrown away.
QWidget* InterfaceLoader::createWidget(const QString& className, QWidget* parent,
                                       const QString& name) {
    if (!error_.isEmpty()) {
        return nullptr;
    }
    if (registry_.contains(className)) {
        std::unique_ptr<QObject> object = registry_.create(className);
        auto* widget = qobject_cast<QWidget*>(object.get());
        if (widget == nullptr) {
            fail(QStringLiteral("the class %1 named in the interface file %2 is not a widget")
                     .arg(className, fileName_));
            return nullptr;
        }
        object.release();
        widget->setObjectName(name);
        if (parent != nullptr) {
            // Removes the window type from the flags but keeps the others, so a registered class
            // that is a window by default is embedded in its parent.
            widget->setParent(parent, widget->windowFlags() & ~Qt::WindowType_Mask);
        }
        return widget;
    }
    QWidget* widget = QUiLoader::createWidget(className, parent, name);
    if (widget == nullptr) {
        fail(QStringLiteral("unknown class %1 in the interface file %2").arg(className, fileName_));
    }
    return widget;
}

// Returns a null window so that callers can record the message and leave in one statement.
std::unique_ptr<NativeWindow> InterfaceLoader::fail(const QString& message) {
    if (error_.isEmpty()) {
        error_ = message;
    }
    return nullptr;
}

} // namespace ui
