#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>

namespace framework {

// Creates objects by the class names an interface file uses. Registering a name again replaces
// the earlier class.
class ClassRegistry {
public:
    // The registry applicationMain() consults.
    static ClassRegistry& shared();

    template <class T> void registerClass(const QString& name) {
        factories_.insert(name, []() -> QObject* { return new T; });
    }

    bool contains(const QString& name) const { return factories_.contains(name); }

    // A new object of the class registered as name; nullptr if the name is unknown.
    std::unique_ptr<QObject> create(const QString& name) const;

private:
    QHash<QString, QObject* (*)()> factories_;
};

} // namespace framework
