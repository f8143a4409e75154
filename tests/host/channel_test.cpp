#include "binary_messenger.h"
#include "generated_plugin_registrant.h"
#include "method_channel.h"
#include "plugin_registrar.h"
#include "plugin_registry.h"
#include "plugins/fern_auth_plugin.h"
#include "plugins/fern_core_plugin.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>

namespace {

class RecordingMessenger : public ui::BinaryMessenger {
public:
    explicit RecordingMessenger(QStringList& log) : log_(log) {}

    void setMessageHandler(const QString& channel, Handler handler) override {
        log_ << QStringLiteral("channel ") + channel;
        BinaryMessenger::setMessageHandler(channel, std::move(handler));
    }

private:
    QStringList& log_;
};

class RecordingRegistry : public ui::PluginRegistry {
public:
    ui::PluginRegistrar* registrarForPlugin(const QString& key) override {
        log << QStringLiteral("registrar ") + key;
        auto& registrar = registrars_[key];
        if (!registrar) {
            registrar = std::make_unique<ui::PluginRegistrar>(key, messenger);
        }
        return registrar.get();
    }

    QStringList log;
    RecordingMessenger messenger{log};

private:
    std::map<QString, std::unique_ptr<ui::PluginRegistrar>> registrars_;
};

// Sends message and returns every reply it got, decoded.
QList<QJsonObject> send(ui::BinaryMessenger& messenger, const QString& channel,
                        const QByteArray& message) {
    QList<QJsonObject> replies;
    messenger.send(channel, message, [&replies](const QByteArray& reply) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << reply.toStdString();
        replies << document.object();
    });
    return replies;
}

// What a reply says: "ok <compact JSON value>", "error <code>" or "notImplemented".
std::string outcome(const QJsonObject& reply) {
    if (reply.contains(QStringLiteral("ok"))) {
        const QJsonValue value = reply.value(QStringLiteral("ok"));
        const QByteArray json =
            QJsonDocument(QJsonObject{{QStringLiteral("v"), value}}).toJson(QJsonDocument::Compact);
        return "ok " + json.mid(5, json.size() - 6).toStdString();
    }
    if (reply.contains(QStringLiteral("error"))) {
        const QJsonObject error = reply.value(QStringLiteral("error")).toObject();
        EXPECT_FALSE(error.value(QStringLiteral("message")).toString().isEmpty());
        return "error " + error.value(QStringLiteral("code")).toString().toStdString();
    }
    if (reply.value(QStringLiteral("notImplemented")).toBool()) {
        return "notImplemented";
    }
    return "unrecognised reply";
}

TEST(GeneratedPluginsTest, RegistersAuthenticationThenCoreEachUnderItsClassName) {
    RecordingRegistry registry;
    RegisterGeneratedPlugins(&registry);
    EXPECT_EQ(registry.log, (QStringList{"registrar FernAuthPlugin", "channel fernquill/auth",
                                         "registrar FernCorePlugin", "channel fernquill/core"}));
}

TEST(GeneratedPluginsTest, NullRegistrarIsIgnored) {
    FernAuthPlugin::registerWithRegistrar(nullptr);
    FernCorePlugin::registerWithRegistrar(nullptr);
}

struct ChannelCase {
    const char* name;
    const char* channel;
    QByteArray message;
    std::string expected;
};

void PrintTo(const ChannelCase& c, std::ostream* os) {
    *os << c.name;
}

class PluginChannelTest : public testing::TestWithParam<ChannelCase> {};

TEST_P(PluginChannelTest, AnswersEveryMessageExactlyOnce) {
    RecordingRegistry registry;
    RegisterGeneratedPlugins(&registry);
    const ChannelCase& c = GetParam();
    const QList<QJsonObject> replies =
        send(registry.messenger, QString::fromLatin1(c.channel), c.message);
    ASSERT_EQ(replies.size(), 1);
    EXPECT_EQ(outcome(replies.front()), c.expected);
}

QByteArray oversized() {
    const QByteArray padding(ui::BinaryMessenger::kMaxMessageSize, 'a');
    return R"({"method":"currentUser","args":{"app":")" + padding + R"("}})";
}

INSTANTIATE_TEST_SUITE_P(
    Messages, PluginChannelTest,
    testing::Values(
        ChannelCase{"UnknownChannel", "fernquill/nothing", R"({"method":"currentUser"})",
                    "notImplemented"},
        ChannelCase{"AuthUnknownMethod", "fernquill/auth", R"({"method":"signIn"})",
                    "notImplemented"},
        ChannelCase{"CoreUnknownMethod", "fernquill/core", R"({"method":"deleteApp"})",
                    "notImplemented"},
        ChannelCase{"CurrentUser", "fernquill/auth", R"({"method":"currentUser"})", "ok null"},
        ChannelCase{"CurrentUserOfApp", "fernquill/auth",
                    R"({"method":"currentUser","args":{"app":"[DEFAULT]"}})", "ok null"},
        ChannelCase{"SignOut", "fernquill/auth", R"({"method":"signOut","args":null})", "ok null"},
        ChannelCase{"CurrentUserNumberArgs", "fernquill/auth",
                    R"({"method":"currentUser","args":5})", "error bad-arguments"},
        ChannelCase{"SignOutEmptyApp", "fernquill/auth",
                    R"({"method":"signOut","args":{"app":""}})", "error bad-arguments"},
        ChannelCase{"InitializeDefaultApp", "fernquill/core", R"({"method":"initializeApp"})",
                    R"(ok {"name":"[DEFAULT]"})"},
        ChannelCase{"InitializeNamedApp", "fernquill/core",
                    R"({"method":"initializeApp","args":{"name":"pets"}})",
                    R"(ok {"name":"pets"})"},
        ChannelCase{"InitializeNumberName", "fernquill/core",
                    R"({"method":"initializeApp","args":{"name":3}})", "error bad-arguments"},
        ChannelCase{"InitializeArrayArgs", "fernquill/core",
                    R"({"method":"initializeApp","args":[1]})", "error bad-arguments"},
        ChannelCase{"TruncatedJson", "fernquill/auth", R"({"method":)", "error bad-message"},
        ChannelCase{"Empty", "fernquill/core", "", "error bad-message"},
        ChannelCase{"Binary", "fernquill/core", QByteArray("\xff\xfe\0\x01", 4),
                    "error bad-message"},
        ChannelCase{"Array", "fernquill/auth", R"(["currentUser"])", "error bad-message"},
        ChannelCase{"String", "fernquill/auth", R"("currentUser")", "error bad-message"},
        ChannelCase{"NoMethod", "fernquill/core", R"({"args":{}})", "error bad-message"},
        ChannelCase{"NumberMethod", "fernquill/core", R"({"method":1})", "error bad-message"},
        ChannelCase{"EmptyMethod", "fernquill/core", R"({"method":""})", "error bad-message"},
        ChannelCase{"Oversized", "fernquill/auth", oversized(), "error message-too-large"},
        ChannelCase{"OversizedUnknownChannel", "fernquill/nothing", oversized(),
                    "error message-too-large"}),
    [](const testing::TestParamInfo<ChannelCase>& info) { return info.param.name; });

struct HandlerCase {
    const char* name;
    ui::MethodChannel::Handler handler;
    std::string expected;
};

void PrintTo(const HandlerCase& c, std::ostream* os) {
    *os << c.name;
}

class MethodChannelHandlerTest : public testing::TestWithParam<HandlerCase> {};

TEST_P(MethodChannelHandlerTest, CallerGetsExactlyOneReply) {
    ui::BinaryMessenger messenger;
    ui::MethodChannel channel(QStringLiteral("test"), messenger);
    channel.setMethodCallHandler(GetParam().handler);
    const QList<QJsonObject> replies = send(messenger, channel.name(), R"({"method":"m"})");
    ASSERT_EQ(replies.size(), 1);
    EXPECT_EQ(outcome(replies.front()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, MethodChannelHandlerTest,
    testing::Values(HandlerCase{"Silent", [](const ui::MethodCall&, ui::MethodResult&) {},
                                "error no-reply"},
                    HandlerCase{"Throwing",
                                [](const ui::MethodCall&, ui::MethodResult&) {
                                    throw std::runtime_error("broken");
                                },
                                "error handler-failed"},
                    HandlerCase{"AnswersTwice",
                                [](const ui::MethodCall&, ui::MethodResult& result) {
                                    result.success(1);
                                    result.error(QStringLiteral("late"),
                                                 QStringLiteral("too late"));
                                },
                                "ok 1"},
                    HandlerCase{"EchoesArgumentsOfCall",
                                [](const ui::MethodCall& call, ui::MethodResult& result) {
                                    result.success(call.hasNoArguments());
                                },
                                "ok true"}),
    [](const testing::TestParamInfo<HandlerCase>& info) { return info.param.name; });

TEST(MethodChannelTest, HandlerMayRemoveItselfWhileAnswering) {
    ui::BinaryMessenger messenger;
    ui::MethodChannel channel(QStringLiteral("test"), messenger);
    channel.setMethodCallHandler([&channel](const ui::MethodCall&, ui::MethodResult& result) {
        channel.setMethodCallHandler({});
        result.success(QStringLiteral("last"));
    });
    EXPECT_EQ(outcome(send(messenger, channel.name(), R"({"method":"m"})").value(0)),
              R"(ok "last")");
    EXPECT_EQ(outcome(send(messenger, channel.name(), R"({"method":"m"})").value(0)),
              "notImplemented");
}

TEST(MethodChannelTest, RegisteringAPluginTwiceKeepsOneWorkingHandler) {
    RecordingRegistry registry;
    RegisterGeneratedPlugins(&registry);
    RegisterGeneratedPlugins(&registry);
    const QList<QJsonObject> replies =
        send(registry.messenger, QStringLiteral("fernquill/core"), R"({"method":"initializeApp"})");
    ASSERT_EQ(replies.size(), 1);
    EXPECT_EQ(outcome(replies.front()), R"(ok {"name":"[DEFAULT]"})");
}

} // namespace
