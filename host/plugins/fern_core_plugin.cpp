#include "fern_core_plugin.h"

#include "method_channel.h"
#include "plugin_registrar.h"

#include <QJsonObject>

#include <optional>

namespace {

// The app a call names, the default app when it names none; nullopt for malformed arguments.
std::optional<QString> appName(const ui::MethodCall& call) {
    if (call.hasNoArguments()) {
        return QString::fromLatin1(FernCorePlugin::kDefaultAppName);
    }
    if (!call.arguments().isObject()) {
        return std::nullopt;
    }
    const QJsonValue name = call.arguments().toObject().value(QStringLiteral("name"));
    if (name.isUndefined()) {
        return QString::fromLatin1(FernCorePlugin::kDefaultAppName);
    }
    if (name.isString() && !name.toString().isEmpty()) {
        return name.toString();
    }
    return std::nullopt;
}

} // namespace

void FernCorePlugin::registerWithRegistrar(ui::PluginRegistrar* registrar) {
    if (registrar == nullptr) {
        qWarning("FernCorePlugin: no registrar, the plug-in is not registered");
        return;
    }
    ui::MethodChannel channel(QLatin1String(kChannel), registrar->messenger());
    channel.setMethodCallHandler([](const ui::MethodCall& call, ui::MethodResult& result) {
        if (call.method() != QLatin1String("initializeApp")) {
            result.notImplemented();
            return;
        }
        const std::optional<QString> name = appName(call);
        if (!name) {
            result.error(QStringLiteral("bad-arguments"),
                         QStringLiteral("initializeApp takes null or {\"name\": a non-empty "
                                        "string}"));
            return;
        }
        result.success(QJsonObject{{QStringLiteral("name"), *name}});
    });
}
