// The plug-ins' channels: every call answers "no authentication service is configured", and
// anything else sent on them gets one error reply naming what is wrong, never a crash.
#include "host/embedding/messenger.h"
#include "host/embedding/plugin_registrar.h"
#include "host/embedding/plugin_registry.h"
#include "host/generated_plugin_registrant.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using embedding::Messenger;

// Test double that keeps one registrar per plug-in key and writes down each request for one.
// Members are destroyed in reverse order of declaration, so the registrars in the map go before
// the messenger they were built with.
class RecordingRegistry : public embedding::PluginRegistry {
public:
    embedding::PluginRegistrar* registrarForPlugin(const QString& key) override {
        // Logged before the registrar is looked up, so an entry shows the channels attached by
        // plug-ins registered earlier. The two-argument arg() fills both places in one pass, so a
        // percent sign in the key is not expanded again.
        log << QStringLiteral("registrar %1 with channels [%2]")
                   .arg(key, messenger.channels().join(QStringLiteral(", ")));
        // operator[] inserts a null pointer for a new key, which the check below fills. A repeated
        // key gets the same registrar back but still adds a log entry.
        auto& registrar = registrars_[key];
        if (!registrar) {
            registrar = std::make_unique<embedding::PluginRegistrar>(key, messenger);
        }
        // The map keeps ownership; the pointer is good for as long as this registry lives.
        return registrar.get();
    }

    QStringList log;
    Messenger messenger;

private:
    std::map<QString, std::unique_ptr<embedding::PluginRegistrar>> registrars_;
};

// "<code>: <message>" of an error reply, or the whole reply when it is not one.
std::string describe(const QJsonObject& reply) {
    // A missing or non-object "error" turns into an empty object here, so its size of 0 sends such
    // a reply to the fallback below.
    const QJsonObject error = reply.value(QStringLiteral("error")).toObject();
    // Exactly one outer key and two inner ones are accepted, so an extra field in an error reply
    // changes the description and fails the comparison in the test.
    if (reply.size() != 1 || error.size() != 2) {
        // toJson() indents by default, and the test with the "nested" reply compares against that
        // exact layout.
        return "not an error reply: " + QJsonDocument(reply).toJson().toStdString();
    }
    // toStdString() keeps embedded NUL characters, which the NulInMethod case needs to compare the
    // full method name.
    return error.value(QStringLiteral("code")).toString().toStdString() + ": " +
           error.value(QStringLiteral("message")).toString().toStdString();
}

// Every reply send() gave, described.
std::vector<std::string> send(Messenger& messenger, const QString& channel,
                              const QByteArray& message) {
    // Collecting into a vector lets callers tell no reply and a double reply from a single one.
    // The callback writes to this local, so it relies on the reply arriving before the messenger's
    // send returns.
    std::vector<std::string> replies;
    messenger.send(channel, message,
                   [&replies](const QJsonObject& reply) { replies.push_back(describe(reply)); });
    return replies;
}

TEST(PluginRegistrationTest, AuthenticationThenCoreEachUnderItsClassNameWithOneChannel) {
    RecordingRegistry registry;
    RegisterGeneratedPlugins(&registry);
    // The second entry already lists fernquill/auth, which shows that the first plug-in had
    // attached its channel before the second asked for its registrar.
    EXPECT_EQ(registry.log,
              (QStringList{"registrar FernAuthPlugin with channels []",
                           "registrar FernCorePlugin with channels [fernquill/auth]"}));
    EXPECT_EQ(registry.messenger.channels(), (QStringList{"fernquill/auth", "fernquill/core"}));
}

// The head is 42 bytes and the tail 3, so callOfSize(1048576) pads the name with 1048531 letters.
// A size below 45 leaves no room for a valid call.
const QByteArray kCallHead = R"({"method":"initializeApp","args":{"name":")";
const QByteArray kCallTail = R"("}})";

// A call to initializeApp exactly size bytes long.
QByteArray callOfSize(qsizetype size) {
    return kCallHead + QByteArray(size - kCallHead.size() - kCallTail.size(), 'n') + kCallTail;
}

// Balanced empty arrays: nested(2) gives [[]]. The result is 2 * depth bytes long.
QByteArray nested(int depth) {
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

// One message sent on one channel and the single reply it must get.
struct ChannelCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    const char* channel;
    // A literal converted without a length ends at its first NUL, so rows with raw NUL bytes pass
    // the length themselves, such as 4 for Binary and 15 for RawNulBytes.
    QByteArray message;
    // "<code>: <message>"; a trailing '*' matches any rest (the JSON parser's own words).
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the short name for a parameter in
// place of a raw dump of the struct's bytes.
void PrintTo(const ChannelCase& c, std::ostream* os) {
    *os << c.name;
}

// These strings are initialised at run time in order of definition, so they must stay above the
// table that copies them.
const std::string kUnavailable = "unavailable: no authentication service is configured";
const std::string kAuthNotACall = "bad-message: the message on channel \"fernquill/auth\" is not "
                                  "a JSON object with a non-empty string \"method\"";
const std::string kCoreNotACall = "bad-message: the message on channel \"fernquill/core\" is not "
                                  "a JSON object with a non-empty string \"method\"";
const std::string kAuthNotJson = "bad-message: the message on channel \"fernquill/auth\" is not "
                                 "JSON: *";
const std::string kCoreNotJson = "bad-message: the message on channel \"fernquill/core\" is not "
                                 "JSON: *";

// Several rows also fix the order of the checks. FarOverTheSizeLimit is only spaces, which is not
// JSON, and the channel "%2%3%1" has no handler, yet both expect too-large, so size is judged
// first. The deeply nested rows hold about 200000 bytes, below the size limit, so it is the parser
// that must refuse them. Names with percent signs show that text from the sender is not treated as
// a placeholder when the error is built. The sizes in the expected texts are written out and must
// follow any change of kMaxMessageSize.
const ChannelCase kChannelCases[] = {
    // Every call of either plug-in, whatever its arguments.
    {"CurrentUser", "fernquill/auth", R"({"method":"currentUser"})", kUnavailable},
    {"SignOutWithArgs", "fernquill/auth", R"({"method":"signOut","args":{"app":"[DEFAULT]"}})",
     kUnavailable},
    {"InitializeApp", "fernquill/core", R"({"method":"initializeApp","args":null})", kUnavailable},
    {"ArgsNestedWithinTheParserLimit", "fernquill/core",
     R"({"method":"initializeApp","args":)" + nested(500) + "}", kUnavailable},
    {"ExactlyTheSizeLimit", "fernquill/core", callOfSize(Messenger::kMaxMessageSize), kUnavailable},
    // Methods and channels nobody answers.
    {"AuthUnknownMethod", "fernquill/auth", R"({"method":"initializeApp"})",
     R"(unknown-method: channel "fernquill/auth" has no method "initializeApp")"},
    {"CoreUnknownMethod", "fernquill/core", R"({"method":"deleteApp"})",
     R"(unknown-method: channel "fernquill/core" has no method "deleteApp")"},
    {"MethodWithPlaceholders", "fernquill/auth", R"({"method":"%2%1 %3"})",
     R"(unknown-method: channel "fernquill/auth" has no method "%2%1 %3")"},
    {"NulInMethod", "fernquill/auth", R"({"method":"currentUser\u0000"})",
     std::string(R"(unknown-method: channel "fernquill/auth" has no method "currentUser)") + '\0' +
         "\""},
    {"UnknownChannel", "fernquill/nothing", R"({"method":"currentUser"})",
     R"(no-channel: no handler is attached to channel "fernquill/nothing")"},
    {"UnknownChannelWithPlaceholders", "fern%2quill%1", R"({"method":"currentUser"})",
     R"(no-channel: no handler is attached to channel "fern%2quill%1")"},
    // Messages that are too large.
    {"OneByteOverTheSizeLimit", "fernquill/core", callOfSize(Messenger::kMaxMessageSize + 1),
     R"(too-large: a message of 1048577 bytes on channel "fernquill/core" exceeds the limit of 1048576 bytes)"},
    {"FarOverTheSizeLimit", "fernquill/auth", QByteArray(64 << 20, ' '),
     R"(too-large: a message of 67108864 bytes on channel "fernquill/auth" exceeds the limit of 1048576 bytes)"},
    {"TooLargeOnAChannelWithPlaceholders", "%2%3%1", callOfSize(Messenger::kMaxMessageSize + 1),
     R"(too-large: a message of 1048577 bytes on channel "%2%3%1" exceeds the limit of 1048576 bytes)"},
    // Messages that are not JSON.
    {"Empty", "fernquill/core", "", kCoreNotJson},
    {"OnlyWhitespace", "fernquill/auth", QByteArray(1000, ' '), kAuthNotJson},
    {"TruncatedJson", "fernquill/auth", R"({"method":)", kAuthNotJson},
    {"Binary", "fernquill/core", QByteArray("\xff\xfe\0\x01", 4), kCoreNotJson},
    {"RawNulBytes", "fernquill/auth", QByteArray("{\"method\":\0\"x\"}", 15), kAuthNotJson},
    {"InvalidUtf8InMethod", "fernquill/core", "{\"method\":\"init\xff\xfe\"}", kCoreNotJson},
    {"InvalidUtf8InArgs", "fernquill/core",
     "{\"method\":\"initializeApp\",\"args\":{\"name\":\"\xc0\x80\xed\xa0\x80\"}}", kCoreNotJson},
    {"HugeNumber", "fernquill/core", R"({"method":"initializeApp","args":{"name":1e999}})",
     kCoreNotJson},
    {"DeeplyNestedMessage", "fernquill/core", nested(100'000), kCoreNotJson},
    {"DeeplyNestedArgs", "fernquill/core",
     R"({"method":"initializeApp","args":)" + nested(100'000) + "}", kCoreNotJson},
    {"UnclosedNesting", "fernquill/auth", QByteArray(50'000, '{'), kAuthNotJson},
    // JSON that is not a call.
    {"Array", "fernquill/auth", R"(["currentUser"])", kAuthNotACall},
    {"NoMethod", "fernquill/core", R"({"args":{}})", kCoreNotACall},
    {"NumberMethod", "fernquill/core", R"({"method":1})", kCoreNotACall},
    {"EmptyMethod", "fernquill/core", R"({"method":""})", kCoreNotACall},
};

class PluginChannelTest : public testing::TestWithParam<ChannelCase> {};

TEST_P(PluginChannelTest, AnswersWithOneReply) {
    RecordingRegistry registry;
    // Each case registers the plug-ins on a fresh registry, so no case depends on what another one
    // sent.
    RegisterGeneratedPlugins(&registry);
    const ChannelCase& c = GetParam();
    const std::vector<std::string> replies =
        send(registry.messenger, QString::fromUtf8(c.channel), c.message);
    // Stops the test on a wrong count, because front() below is undefined on an empty vector.
    ASSERT_EQ(replies.size(), 1u);
    // back() needs a non-empty string, so every row must give an expected text.
    if (c.expected.back() == '*') {
        // Both sides are cut to the length of the text without its '*', so for "... is not JSON:
        // *" everything up to the space after the colon must match.
        EXPECT_EQ(replies.front().substr(0, c.expected.size() - 1),
                  c.expected.substr(0, c.expected.size() - 1));
        // Demands at least one character after the prefix, so a reply with an empty parser reason
        // fails.
        EXPECT_GT(replies.front().size(), c.expected.size() - 1) << "no reason given";
    } else {
        EXPECT_EQ(replies.front(), c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Messages, PluginChannelTest, testing::ValuesIn(kChannelCases),
                         [](const testing::TestParamInfo<ChannelCase>& info) {
                             return info.param.name;
                         });

// The 64 is spelled out here while the test below counts with kMaxNesting, so a changed limit has
// to be updated in this text too.
const std::string kTooDeep =
    R"(too-deep: a send nested more than 64 sends deep on channel "fernquill/auth" is refused)";

// A sender that sends again from every reply it gets: the first 64 sends nest and are answered,
// the 65th is refused, and the send from that refusal's reply is dropped.
TEST(NestedSendTest, ResendingFromEveryReplyEndsWithTooDeep) {
    RecordingRegistry registry;
    RegisterGeneratedPlugins(&registry);
    std::vector<std::string> replies;
    // The type is written out because a lambda held by auto could not name itself in its own
    // initialiser. It captures itself by reference, so it must outlive the whole chain of sends.
    Messenger::Reply resend = [&](const QJsonObject& reply) {
        replies.push_back(describe(reply));
        // Runs inside the previous send, so each reply adds one level. The recursion ends only
        // because the send made from the too-deep reply does not call back.
        registry.messenger.send("fernquill/auth", R"({"method":"signOut"})", resend);
    };
    registry.messenger.send("fernquill/auth", R"({"method":"signOut"})", resend);

    // 64 ordinary answers in order, then one refusal; a further entry would mean the last send had
    // been answered.
    std::vector<std::string> expected(Messenger::kMaxNesting, kUnavailable);
    expected.push_back(kTooDeep);
    EXPECT_EQ(replies, expected);
}

// A handler that calls its own channel from inside itself and answers with what it got.
TEST(NestedSendTest, HandlerSendingToItselfGetsTooDeep) {
    RecordingRegistry registry;
    // No plug-ins are registered here, so this is the only handler. The 65th send is refused, the
    // innermost handler returns that refusal as its own answer, and it passes unchanged through
    // all 64 levels to the first sender.
    registry.messenger.setHandler("fernquill/auth", [&](const QString&, const QJsonValue&) {
        // Stays empty if the send below gets no reply, which describe() would then report as not
        // an error reply.
        QJsonObject inner;
        registry.messenger.send("fernquill/auth", R"({"method":"again"})",
                                [&inner](const QJsonObject& reply) { inner = reply; });
        return inner;
    });
    EXPECT_EQ(send(registry.messenger, "fernquill/auth", R"({"method":"first"})"),
              std::vector<std::string>{kTooDeep});
}

struct ThrowCase {
    const char* name;
    // Called from inside the handler and expected to throw.
    std::function<void()> fail;
    // Compared whole, with no '*' wildcard as in ChannelCase.
    std::string expected;
};

void PrintTo(const ThrowCase& c, std::ostream* os) {
    *os << c.name;
}

// The reply ends with what() for standard exceptions and with a fixed phrase for others, such as
// the thrown int. The BadAlloc row depends on the standard library's own wording.
const ThrowCase kThrowCases[] = {
    {"RuntimeError", [] { throw std::runtime_error("the service is gone"); },
     R"(handler-failed: the handler of channel "fernquill/auth" threw on method "signOut": the service is gone)"},
    {"BadAlloc", [] { throw std::bad_alloc(); },
     R"(handler-failed: the handler of channel "fernquill/auth" threw on method "signOut": std::bad_alloc)"},
    {"PlaceholdersInWhat", [] { throw std::logic_error("%1 %2"); },
     R"(handler-failed: the handler of channel "fernquill/auth" threw on method "signOut": %1 %2)"},
    {"NotAStdException", [] { throw 42; },
     R"(handler-failed: the handler of channel "fernquill/auth" threw on method "signOut": an exception that is not a std::exception)"},
};

class ThrowingHandlerTest : public testing::TestWithParam<ThrowCase> {};

// A handler that throws gets one error reply in its place, also from deep inside nested sends,
// and the messenger goes on answering as before: a full nest of sends still reaches its limit
// only at the 65th.
TEST_P(ThrowingHandlerTest, GetsOneErrorReplyAndLeavesTheMessengerSound) {
    const ThrowCase& c = GetParam();
    RecordingRegistry registry;
    RegisterGeneratedPlugins(&registry);
    Messenger& messenger = registry.messenger;
    // Replaces the handler the plug-in attached to fernquill/auth; fernquill/core keeps its own
    // for the last part of the test. The return type is spelled out because the braces alone do
    // not give one.
    messenger.setHandler("fernquill/auth", [&c](const QString&, const QJsonValue&) -> QJsonObject {
        c.fail();
        return {};
    });
    EXPECT_EQ(send(messenger, "fernquill/auth", R"({"method":"signOut"})"),
              std::vector<std::string>{c.expected});

    std::vector<std::string> inner;
    // Puts the throwing send one level down. The exception has to become a reply at that inner
    // send; if it escaped into this handler, the outer reply would be an error and not the
    // "nested" object.
    messenger.setHandler("fernquill/nest", [&](const QString&, const QJsonValue&) {
        inner = send(messenger, "fernquill/auth", R"({"method":"signOut"})");
        return QJsonObject{{"nested", true}};
    });
    EXPECT_EQ(send(messenger, "fernquill/nest", R"({"method":"nest"})"),
              std::vector<std::string>{"not an error reply: {\n    \"nested\": true\n}\n"});
    EXPECT_EQ(inner, std::vector<std::string>{c.expected});

    std::vector<std::string> replies;
    // Repeats the resend chain on the untouched channel after two throws. A nesting level left
    // behind by a throw would bring the refusal before the 65th send.
    Messenger::Reply resend = [&](const QJsonObject& reply) {
        replies.push_back(describe(reply));
        messenger.send("fernquill/core", R"({"method":"initializeApp"})", resend);
    };
    messenger.send("fernquill/core", R"({"method":"initializeApp"})", resend);
    // 64 answers and one refusal, 65 in all. It stops the test on a mismatch, which also protects
    // front() and back() below.
    ASSERT_EQ(replies.size(), std::size_t(Messenger::kMaxNesting) + 1);
    EXPECT_EQ(replies.front(), kUnavailable);
    // Only the 9-character code with its colon is compared, since kTooDeep names the other
    // channel.
    EXPECT_EQ(replies.back().substr(0, 9), "too-deep:");
}

INSTANTIATE_TEST_SUITE_P(Exceptions, ThrowingHandlerTest, testing::ValuesIn(kThrowCases),
                         [](const testing::TestParamInfo<ThrowCase>& info) {
                             return info.param.name;
                         });

const std::string kWrongThread = "wrong-thread: a send on channel \"fernquill/auth\" from a thread "
                                 "other than the one the messenger belongs to is refused";

// Sends from other threads while the messenger's own thread keeps sending: every send gets
// exactly one reply, the others' the refusal and the own thread's the handler's answer, and the
// own thread's sends still answer once the others are done.
TEST(ThreadedSendTest, OtherThreadsAreRefusedAndTheOwnThreadGoesOn) {
    // Built and used on the test's thread, which is therefore the messenger's own thread in the
    // checks below.
    RecordingRegistry registry;
    RegisterGeneratedPlugins(&registry);
    Messenger& messenger = registry.messenger;
    constexpr int kThreads = 8;
    constexpr int kSendsPerThread = 2000;
    // Starts at the full count before any thread exists, so the loop below cannot see 0 while
    // threads are still being started.
    std::atomic<int> running = kThreads;
    // Sized up front and not resized afterwards: each thread appends only to its own slot, so no
    // lock is needed.
    std::vector<std::vector<std::string>> others(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop goes on changing it; the rest is shared by
        // reference and outlives the threads through the joins below.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kSendsPerThread; ++i) {
                const std::vector<std::string> replies =
                    send(messenger, "fernquill/auth", R"({"method":"signOut"})");
                // Appends whatever came back, so a missing or doubled reply shows up as a wrong
                // length in the final comparison.
                others[t].insert(others[t].end(), replies.begin(), replies.end());
            }
            // Counted down after the thread's last send, so the own thread keeps sending for as
            // long as others may be.
            --running;
        });
    }
    std::vector<std::string> own;
    while (running > 0) {
        const std::vector<std::string> replies =
            send(messenger, "fernquill/auth", R"({"method":"currentUser"})");
        own.insert(own.end(), replies.begin(), replies.end());
    }
    // Must come before others is read, and before the vector is destroyed, since destroying a
    // joinable thread ends the program.
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Also ensures own is not empty, so the comparison at the end checks something even if the
    // loop made no pass. at(0) throws when there was no reply, which fails the test.
    own.push_back(send(messenger, "fernquill/auth", R"({"method":"currentUser"})").at(0));
    for (const std::vector<std::string>& replies : others) {
        // Each thread must have exactly 2000 refusals and nothing else.
        EXPECT_EQ(replies, std::vector<std::string>(kSendsPerThread, kWrongThread));
    }
    // The number of loop passes depends on timing, so the expected length is taken from own
    // itself.
    EXPECT_EQ(own, std::vector<std::string>(own.size(), kUnavailable));
}

// A send from inside a handler or a reply callback counts as the own thread's; only the
// thread, not the nesting, decides.
TEST(ThreadedSendTest, AThreadStartedFromAHandlerIsRefused) {
    RecordingRegistry registry;
    RegisterGeneratedPlugins(&registry);
    Messenger& messenger = registry.messenger;
    std::vector<std::string> fromThread;
    std::vector<std::string> fromHandler;
    messenger.setHandler("fernquill/spawn", [&](const QString&, const QJsonValue&) {
        // Joined inside the handler, so the other thread sends while the outer send is still in
        // progress. A refusal that waited for that send to finish would hang here.
        std::thread([&] {
            fromThread = send(messenger, "fernquill/auth", R"({"method":"signOut"})");
        }).join();
        // Made at the same nesting as the refused send and from the same handler, so the thread is
        // the only difference between the two.
        fromHandler = send(messenger, "fernquill/auth", R"({"method":"signOut"})");
        return QJsonObject{};
    });
    send(messenger, "fernquill/spawn", R"({"method":"spawn"})");
    EXPECT_EQ(fromThread, std::vector<std::string>{kWrongThread});
    EXPECT_EQ(fromHandler, std::vector<std::string>{kUnavailable});
}

} // namespace
