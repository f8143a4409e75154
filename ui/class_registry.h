#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace ui {

// Creates objects by the class names an interface file uses. Registering a name again
// replaces the earlier factory.
class ClassRegistry {
public:
    using Factory = std::function<QObject*()>;

    // The registry applicationMain() and InterfaceLoader consult.
    static ClassRegistry& shared();

    template <class T> void registerClass(const QString& name) {
        registerFactory(name, [] { return new T; });
    }
    void registerFactory(const QString& name, Factory factory);

    bool contains(const QString& name) const { return factories_.contains(name); }

    // A new object of the class registered as name; nullptr if the name is unknown.
    std::unique_ptr<QObject> create(const QString& name) const;

private:
    QHash<QString, Factory> factories_;
};

} // namespace ui
