/*
 * Turns a .ui file into an initialised NativeWindow, or into a null result and one error text.
 * loadMainWindow() runs QUiLoader::load(), which calls back into createWidget() for the widgets it
 * meets; registered class names are built by the registry, the rest by Qt. The window's dynamic
 * properties are then checked and handed to initWithContentRect(). Failures on either side of that
 * callback meet in error_, where fail() keeps the first. The library paths are application-wide
 * state, emptied during construction and loading and put back after each.
 */
#include "host/framework/interface_loader.h"

#include "host/framework/class_registry.h"
#include "host/framework/native_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>

#include <optional>

namespace framework {

namespace {

// "titled|closable" gives Titled and Closable; blanks around a word and doubled bars are ignored.
// Text with no words, or with one unknown word, gives nullopt, so a misspelling is not mistaken
// for borderless.
std::optional<NativeWindow::StyleMask> parseStyleMask(const QString& text) {
    NativeWindow::StyleMask mask;
    const QStringList words = text.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    if (words.isEmpty()) {
        return std::nullopt;
    }
    for (const QString& raw : words) {
        const QString word = raw.trimmed();
        // Adds no bits, so "borderless" alone yields an empty mask and "borderless|titled" is the
        // same as "titled".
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

} // namespace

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
    // An error left from an earlier load would make createWidget() refuse every widget of this
    // one.
    error_.clear();

    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return fail(QStringLiteral("cannot open the interface file %1: %2")
                        .arg(fileName, file.errorString()));
    }
    // Widgets made while loading (the menu bar asks its style for icons) would otherwise load
    // every image-format plug-in to read Qt's own built-in PNG icons.
    std::unique_ptr<QWidget> top;
    {
        QCoreApplication::setLibraryPaths({});
        top.reset(load(&file));
        QCoreApplication::setLibraryPaths(WithoutDesignerPlugins::libraryPaths);
    }
    // Tested before top: a class that createWidget() rejected fails the load whether or not load()
    // returned a tree, and its message names the class.
    if (!error_.isEmpty()) {
        return nullptr;
    }
    if (top == nullptr) {
        return fail(
            QStringLiteral("the interface file %1 is invalid: %2").arg(fileName, errorString()));
    }
    auto* window = qobject_cast<NativeWindow*>(top.get());
    if (window == nullptr) {
        return fail(QStringLiteral("the top-level widget of the interface file %1 is a %2, not a "
                                   "window class from the class registry")
                        .arg(fileName, QLatin1String(top->metaObject()->className())));
    }
    // Ownership moves from top to result, so every failure below destroys the window and its
    // children.
    std::unique_ptr<NativeWindow> result(window);
    top.release();

    // Without a styleMask property the window keeps the style it was constructed with.
    NativeWindow::StyleMask styleMask = result->styleMask();
    if (const QVariant value = result->property("styleMask"); value.isValid()) {
        const auto parsed = parseStyleMask(value.toString());
        if (!parsed) {
            return fail(QStringLiteral("the interface file %1 has an invalid styleMask \"%2\"")
                            .arg(fileName, value.toString()));
        }
        styleMask = *parsed;
    }
    const QVariant defer = result->property("defer");
    for (const QAction* action : result->findChildren<QAction*>()) {
        const QVariant role = action->property("applicationAction");
        if (role.isValid() && role != QLatin1String("terminate") &&
            role != QLatin1String("about")) {
            return fail(QStringLiteral("the action %1 in the interface file %2 has an unknown "
                                       "applicationAction \"%3\"")
                            .arg(action->objectName(), fileName, role.toString()));
        }
    }

    const QVariant frame = result->property("frame");
    if (frame.isValid() && frame.typeId() != QMetaType::QRect) {
        return fail(
            QStringLiteral("the interface file %1 has a frame that is not a rect").arg(fileName));
    }
    // Reached only once the properties are checked, since defer = false creates the platform
    // window here. A missing defer counts as true.
    result->initWithContentRect(frame.isValid() ? frame.toRect() : result->geometry(), styleMask,
                                NativeWindow::Backing::Buffered,
                                !defer.isValid() || defer.toBool());
    return result;
}

// Called by QUiLoader during load(). After the first failure it builds nothing more.
QWidget* InterfaceLoader::createWidget(const QString& className, QWidget* parent,
                                       const QString& name) {
    if (!error_.isEmpty()) {
        return nullptr;
    }
    if (!registry_.contains(className)) {
        QWidget* widget = QUiLoader::createWidget(className, parent, name);
        if (widget == nullptr) {
            fail(QStringLiteral("unknown class %1 in the interface file %2")
                     .arg(className, fileName_));
        }
        return widget;
    }
    std::unique_ptr<QObject> object = registry_.create(className);
    auto* widget = qobject_cast<QWidget*>(object.get());
    if (widget == nullptr) {
        fail(QStringLiteral("the class %1 named in the interface file %2 is not a widget")
                 .arg(className, fileName_));
        return nullptr;
    }
    // Until here the unique_ptr deletes an object that is no widget; from now on the parent, or
    // the caller if there is none, owns it.
    object.release();
    widget->setObjectName(name);
    if (parent != nullptr) {
        // A registered window class is made as a top-level window; clearing the type bits lets it
        // sit inside its parent, while its other flags stay.
        widget->setParent(parent, widget->windowFlags() & ~Qt::WindowType_Mask);
    }
    return widget;
}

// Returns null so that loadMainWindow() can report and return in one statement; createWidget()
// uses only the recorded message.
std::unique_ptr<NativeWindow> InterfaceLoader::fail(const QString& message) {
    if (error_.isEmpty()) {
        error_ = message;
    }
    return nullptr;
}

} // namespace framework
