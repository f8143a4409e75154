#include "fern_auth_plugin.h"

#include "method_channel.h"
#include "plugin_registrar.h"

#include <QJsonObject>

namespace {

bool validArguments(const ui::MethodCall& call) {
    if (call.hasNoArguments()) {
        return true;
    }
    if (!call.arguments().isObject()) {
        return false;
    }
    const QJsonValue app = call.arguments().toObject().value(QStringLiteral("app"));
    return app.isUndefined() || (app.isString() && !app.toString().isEmpty());
}

} // namespace

void FernAuthPlugin::registerWithRegistrar(ui::PluginRegistrar* registrar) {
    if (registrar == nullptr) {
        qWarning("FernAuthPlugin: no registrar, the plug-in is not registered");
        return;
    }
    ui::MethodChannel channel(QLatin1String(kChannel), registrar->messenger());
    channel.setMethodCallHandler([](const ui::MethodCall& call, ui::MethodResult& result) {
        const QString& method = call.method();
        if (method != QLatin1String("currentUser") && method != QLatin1String("signOut")) {
            result.notImplemented();
            return;
        }
        if (!validArguments(call)) {
            result.error(
                QStringLiteral("bad-arguments"),
                QStringLiteral("%1 takes null or {\"app\": a non-empty string}").arg(method));
            return;
        }
        result.success(QJsonValue::Null);
    });
}
