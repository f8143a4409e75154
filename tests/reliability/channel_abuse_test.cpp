// Plug-in channels under bad messages beyond the everyday ones: deep nesting, sizes at the
// limit, invalid UTF-8, handlers that throw anything, calls after the registrar is gone. Each
// gets exactly one reply with a clear outcome, never a crash.
#include "binary_messenger.h"
#include "generated_plugin_registrant.h"
#include "method_channel.h"
#include "plugin_registrar.h"
#include "plugin_registry.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>

namespace {

// Owns one registrar per plug-in key, so the registrars die with the registry, while the messenger
// is held by reference and has to outlive it.
class Registry : public ui::PluginRegistry {
public:
    explicit Registry(ui::BinaryMessenger& messenger) : messenger_(messenger) {}
    ui::PluginRegistrar* registrarForPlugin(const QString& key) override {
        // operator[] inserts an empty pointer for a new key, so the null test tells a first
        // request from a repeat, and a key asked for twice gets the same registrar.
        auto& registrar = registrars_[key];
        if (!registrar)
            registrar = std::make_unique<ui::PluginRegistrar>(key, messenger_);
        return registrar.get();
    }

private:
    ui::BinaryMessenger& messenger_;
    std::map<QString, std::unique_ptr<ui::PluginRegistrar>> registrars_;
};

// "ok <compact JSON>", "error <code>", "notImplemented", or what was wrong with the replies.
std::string outcome(ui::BinaryMessenger& messenger, const char* channel,
                    const QByteArray& message) {
    // Counts the runs of the callback, so silence or a double answer comes back as "0 replies" or
    // "2 replies", which no case expects. The reply has to come before send returns: count and
    // result are locals captured by reference and read straight after.
    int count = 0;
    std::string result;
    messenger.send(QString::fromLatin1(channel), message, [&](const QByteArray& reply) {
        ++count;
        QJsonParseError error;
        // A parse failure yields an empty object, so the error is looked at first. Valid JSON that
        // is not an object also comes out empty and falls through to the last branch.
        const QJsonObject object = QJsonDocument::fromJson(reply, &error).object();
        if (error.error != QJsonParseError::NoError) {
            result = "unparsable reply";
        } else if (object.contains("ok")) {
            // QJsonDocument takes an object or an array, not a bare value, so the value is wrapped
            // and the wrapping cut off again: 7 becomes {"v":7}, 7 bytes long, and mid(5, 1)
            // leaves "7".
            const QByteArray json = QJsonDocument(QJsonObject{{"v", object.value("ok")}})
                                        .toJson(QJsonDocument::Compact);
            result = "ok " + json.mid(5, json.size() - 6).toStdString();
        } else if (object.contains("error")) {
            // An empty or missing message has its own outcome, so an expected "error <code>" also
            // proves that a message came with the code.
            const QJsonObject e = object.value("error").toObject();
            result = e.value("message").toString().isEmpty()
                         ? "error without a message"
                         : "error " + e.value("code").toString().toStdString();
        } else if (object.value("notImplemented").toBool()) {
            result = "notImplemented";
        } else {
            result = "unrecognised reply";
        }
    });
    return count == 1 ? result : std::to_string(count) + " replies";
}

QByteArray nested(int depth, const QByteArray& inside = "1") {
    return QByteArray(depth, '[') + inside + QByteArray(depth, ']');
}

// A call to initializeApp whose message is exactly size bytes, the name padded to fit, and the
// name it then carries.
const QByteArray callHead = R"({"method":"initializeApp","args":{"name":")";
const QByteArray callTail = R"("}})";

// The fixed parts take 42 and 3 bytes, so a size of 100 gives 55 letters. The letter is one byte
// and needs no escaping, which keeps the count exact; a size below 45 cannot be met.
QByteArray nameForCallOfSize(qsizetype size) {
    return QByteArray(size - callHead.size() - callTail.size(), 'n');
}

QByteArray callOfSize(qsizetype size) {
    return callHead + nameForCallOfSize(size) + callTail;
}

struct Case {
    const char* name;
    const char* channel;
    QByteArray message;
    std::string expected;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class BadMessageTest : public testing::TestWithParam<Case> {};

TEST_P(BadMessageTest, OneClearReply) {
    ui::BinaryMessenger messenger;
    Registry registry(messenger);
    RegisterGeneratedPlugins(&registry);
    const Case& c = GetParam();
    EXPECT_EQ(outcome(messenger, c.channel, c.message), c.expected);
}

// Several cases fix the order of the checks. 64 MiB of spaces is too large while 1000 spaces is a
// bad message, so size is judged before content. 500 nested arrays parse and are then refused as
// arguments, while 100'000 already fail as a message. The escaped NUL is valid JSON, so that name
// must be compared whole and not cut to currentUser. The raw NUL needs its length of 15 given, as
// a plain literal would end there.
INSTANTIATE_TEST_SUITE_P(
    Messages, BadMessageTest,
    testing::Values(
        Case{"DeeplyNestedMessage", "fernquill/core", nested(100'000), "error bad-message"},
        Case{"DeeplyNestedArgs", "fernquill/core",
             R"({"method":"initializeApp","args":)" + nested(100'000) + "}", "error bad-message"},
        Case{"NestedArgsWithinTheParserLimit", "fernquill/core",
             R"({"method":"initializeApp","args":)" + nested(500) + "}", "error bad-arguments"},
        Case{"UnclosedNesting", "fernquill/auth", QByteArray(50'000, '{'), "error bad-message"},
        Case{"ExactlyTheLimit", "fernquill/core", callOfSize(ui::BinaryMessenger::kMaxMessageSize),
             R"(ok {"name":")" +
                 nameForCallOfSize(ui::BinaryMessenger::kMaxMessageSize).toStdString() + R"("})"},
        Case{"OneByteOverTheLimit", "fernquill/core",
             callOfSize(ui::BinaryMessenger::kMaxMessageSize + 1), "error message-too-large"},
        Case{"FarOverTheLimit", "fernquill/auth", QByteArray(64 << 20, ' '),
             "error message-too-large"},
        Case{"InvalidUtf8InMethod", "fernquill/core", "{\"method\":\"init\xff\xfe\"}",
             "error bad-message"},
        Case{"InvalidUtf8InArgs", "fernquill/core",
             "{\"method\":\"initializeApp\",\"args\":{\"name\":\"\xc0\x80\xed\xa0\x80\"}}",
             "error bad-message"},
        Case{"NulInMethod", "fernquill/auth", R"({"method":"currentUser\u0000"})",
             "notImplemented"},
        Case{"RawNulBytes", "fernquill/auth", QByteArray("{\"method\":\0\"x\"}", 15),
             "error bad-message"},
        Case{"HugeNumberName", "fernquill/core",
             R"({"method":"initializeApp","args":{"name":1e999}})", "error bad-message"},
        Case{"OnlyWhitespace", "fernquill/auth", QByteArray(1000, ' '), "error bad-message"}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

struct ThrowCase {
    const char* name;
    ui::MethodChannel::Handler handler;
    std::string expected;
};

void PrintTo(const ThrowCase& c, std::ostream* os) {
    *os << c.name;
}

class ThrowingHandlerTest : public testing::TestWithParam<ThrowCase> {};

TEST_P(ThrowingHandlerTest, CallerGetsOneReplyAndTheChannelKeepsWorking) {
    ui::BinaryMessenger messenger;
    ui::MethodChannel channel("test", messenger);
    channel.setMethodCallHandler(GetParam().handler);
    // The second and third calls show that a throw neither unhooks the handler nor changes the
    // next answer.
    for (int call = 0; call < 3; ++call)
        EXPECT_EQ(outcome(messenger, "test", R"({"method":"m"})"), GetParam().expected);
}

// An int and a QString do not derive from std::exception and bad_alloc does, yet the caller must
// see the same code for all three.
INSTANTIATE_TEST_SUITE_P(
    Handlers, ThrowingHandlerTest,
    testing::Values(
        ThrowCase{"ThrowsAnInt", [](const ui::MethodCall&, ui::MethodResult&) { throw 42; },
                  "error handler-failed"},
        ThrowCase{"ThrowsAString",
                  [](const ui::MethodCall&, ui::MethodResult&) { throw QString("broken"); },
                  "error handler-failed"},
        ThrowCase{"ThrowsBadAlloc",
                  [](const ui::MethodCall&, ui::MethodResult&) { throw std::bad_alloc(); },
                  "error handler-failed"},
        ThrowCase{"ThrowsAfterAnswering",
                  [](const ui::MethodCall&, ui::MethodResult& result) {
                      // The call is already answered when the throw comes; sending an error as
                      // well would make the outcome "2 replies".
                      result.success(7);
                      throw std::runtime_error("after the answer");
                  },
                  "ok 7"},
        ThrowCase{"ThrowsAnIntAfterAnswering",
                  [](const ui::MethodCall&, ui::MethodResult& result) {
                      result.notImplemented();
                      throw 1;
                  },
                  "notImplemented"}),
    [](const testing::TestParamInfo<ThrowCase>& info) { return info.param.name; });

TEST(ChannelLifetimeTest, PluginsAnswerAfterTheirRegistrarsAreGone) {
    ui::BinaryMessenger messenger;
    {
        // Registry and registrars end with this block while the messenger lives on, so the calls
        // below reach handlers that can no longer lean on them.
        Registry registry(messenger);
        RegisterGeneratedPlugins(&registry);
    }
    EXPECT_EQ(outcome(messenger, "fernquill/core", R"({"method":"initializeApp"})"),
              R"(ok {"name":"[DEFAULT]"})");
    EXPECT_EQ(outcome(messenger, "fernquill/auth", R"({"method":"currentUser"})"), "ok null");
}

TEST(ChannelLifetimeTest, ARemovedHandlerIsNotImplementedAndCanComeBack) {
    ui::BinaryMessenger messenger;
    Registry registry(messenger);
    RegisterGeneratedPlugins(&registry);
    // The empty handler is set through a temporary channel that is gone before the call, so the
    // removal has to take effect in the messenger under the channel's name, not in the object that
    // first registered there.
    ui::MethodChannel("fernquill/core", messenger).setMethodCallHandler({});
    EXPECT_EQ(outcome(messenger, "fernquill/core", R"({"method":"initializeApp"})"),
              "notImplemented");
    RegisterGeneratedPlugins(&registry);
    EXPECT_EQ(outcome(messenger, "fernquill/core", R"({"method":"initializeApp"})"),
              R"(ok {"name":"[DEFAULT]"})");
}

TEST(ChannelLifetimeTest, ManyCallsInARowEachGetOneReply) {
    ui::BinaryMessenger messenger;
    Registry registry(messenger);
    RegisterGeneratedPlugins(&registry);
    for (int call = 0; call < 10'000; ++call) {
        // Odd calls are valid; even ones send 0 to 6 opening brackets (call 8 sends one, call 14
        // an empty message), so each good call follows a bad one.
        const QByteArray message =
            call % 2 ? QByteArray(R"({"method":"signOut"})") : QByteArray(call % 7, '[');
        // rfind with position 0 returns 0 only when the outcome starts with that word. ASSERT
        // stops at the first failure instead of reporting thousands.
        ASSERT_EQ(outcome(messenger, "fernquill/auth", message).rfind(call % 2 ? "ok" : "error", 0),
                  0u)
            << call;
    }
}

} // namespace
