/*
 * Plays the game with seeded random presses, back keys, typing and clock moves, and throws at the
 * first result that differs from the prediction. run() repeats step(), which notes the top screen,
 * carries out one action and hands the expected stack change to verify(). verify() compares it
 * with the navigator, updates the push, back and pet timer records, and finishes with the
 * ModelWatch check. A session is one game, replaced once its stack grows beyond maxDepth_. Totals
 * carry on across sessions, while the session counters, the watch and petTimers_ start afresh.
 */
#include "tests/soak/soak_run.h"

#include "app/model/TaskManager.h"
#include "app/model/data.h"
#include "app/model/shop_item.h"
#include "app/screens/animal_page.h"
#include "app/screens/login_page.h"
#include "app/screens/questions_page.h"
#include "app/screens/shop_page.h"
#include "app/screens/sign_up.h"
#include "app/screens/task_page.h"
#include "tests/support/game_harness.h"
#include "ui/timing/timer_scheduler.h"
#include "ui/widgets/title_bar.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// Where each named control leads; the shop bands and the standard back are handled apart.
struct Move {
    // Compared with the button's accessible name, so a renamed control must be renamed here too or
    // press() fails on it as unknown.
    const char* name;
    // The kind of screen expected on top afterwards, spelled as GameHarness::kindOf() returns it.
    const char* top;
};
// Every row stands for one push, even "Back", "Complete" and "Refresh", which open a new screen on
// top of the old one.
constexpr std::array<Move, 9> moves = {{{"Login", "pet"},
                                        {"Don't have an account?", "sign-up"},
                                        {"Sign Up", "pet"},
                                        {"FAQ", "faq"},
                                        {"Tasks", "tasks"},
                                        {"Shop", "shop"},
                                        {"Complete", "tasks"},
                                        {"Refresh", "tasks"},
                                        {"Back", "pet"}}}; // the chevron of tasks and shop

// The shop band of a costume, found by its accessible name (the shop's label); null for none.
const Costume* bandCostume(const QString& name) {
    for (const Costume& costume : costumes)
        if (name == QString::fromStdString(shopLabelOf(costume.item)))
            return &costume;
    return nullptr;
}

// Text typed key by key: printable only, as control keys would move focus or go back.
const std::array<QString, 6> typedTexts = {"fox",
                                           "hunter2 pw",
                                           QString::fromUtf8("مرحبا بالعالم"),
                                           QString::fromUtf8("שלום עולם"),
                                           QString::fromUtf8("\u202eevil\u202c mixed"),
                                           QString::fromUtf8("Ünïcødé ñ ß")};

// Bytes pasted as text/plain: control characters and NUL, invalid UTF-8, emoji, right to left.
const std::array<QByteArray, 6> pastedBytes = {
    QByteArray("a\0b\x01\x07\x1b\t\r\n\x7f z", 13),
    QByteArray("\xff\xfe\xc0\x80\xed\xa0\x80\xf8\x88\x80\x80\x80"),
    QByteArray("\xf0\x9f\xa6\x8a\xf0\x9f\x8e\xa9\xf0\x9f\x91\x9f\xe2\x80\x8d\xf0\x9f\x8e\x82"),
    QByteArray("\xe2\x80\x8f\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d\xe2\x80\x8e abc"),
    QByteArray("\xcc\x81\xcc\x81\xcc\x81\xcc\x81 zalgo"),
    QByteArray("\xef\xbb\xbf\xef\xbf\xbe\xef\xbf\xbf"),
};

} // namespace

SoakRun::SoakRun(std::uint64_t seed, std::size_t maxDepth) : random_(seed), maxDepth_(maxDepth) {
    startSession();
}

SoakRun::~SoakRun() {
    endSession();
}

// The watch is built after the game because its constructor records which costumes are owned at
// that moment. The counters return to zero to match a new stack holding one screen.
void SoakRun::startSession() {
    game_ = std::make_unique<GameHarness>();
    watch_ = std::make_unique<ModelWatch>();
    petTimers_.clear();
    sessionPushes_ = sessionBacks_ = 0;
    ++totals_.sessions;
}

void SoakRun::endSession() {
    game_.reset();
    // No event loop is running here to carry out deferred deletes, so they are sent by hand. This
    // has to come before the scheduler is checked, as objects still waiting for deletion could
    // hold timers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (ui::TimerScheduler::instance().size() != 0)
        fail("timers left running after the game closed");
}

void SoakRun::run(std::uint64_t events) {
    for (std::uint64_t i = 0; i < events; ++i) {
        step();
        ++totals_.events;
        // Deferred deletes are delivered by hand now and then, so closed widgets do not pile up
        // over a long run, yet several actions also happen while some are still waiting.
        if (totals_.events % 32 == 0)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (totals_.events % 256 == 0)
            QCoreApplication::processEvents();
        // Checked after a whole step, so the stack can be one deeper than the limit: with 60, the
        // game ends when the 61st screen opens.
        if (game_->navigator().depth() > maxDepth_) {
            endSession();
            startSession();
        }
    }
}

void SoakRun::step() {
    // Noted before the action, since verify() needs it to spot a replaced screen and to drop the
    // timer of a closed one.
    ui::Screen* topBefore = game_->navigator().top();
    // Out of 100 rolls, 55 values press a control, 10 send a back key, 20 type and 15 move the
    // clock.
    const std::uint64_t roll = below(100);
    if (roll < 55) {
        action_ = "press";
        verify(action_, press(), topBefore);
    } else if (roll < 65) {
        action_ = "back key";
        verify(action_, keyBack(), topBefore);
    } else if (roll < 85) {
        action_ = "typing";
        type();
        // An empty Expect means that the stack must stay as it was; typing and time may not open
        // or close a screen.
        verify(action_, {}, topBefore);
    } else {
        action_ = "clock";
        moveClock();
        verify(action_, {}, topBefore);
    }
}

SoakRun::Expect SoakRun::press() {
    QWidget* page = game_->page();
    QList<QAbstractButton*> offered;
    // Visibility is judged relative to the page, so the choice does not depend on whether the
    // window itself is on screen.
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(page) && button->isEnabled())
            offered << button;
    if (offered.isEmpty())
        fail(std::string("no control to press on the ") +
             GameHarness::kindOf(game_->navigator().top()) + " screen");
    QAbstractButton* button = offered[static_cast<int>(below(offered.size()))];
    const QString name = button->accessibleName();
    Expect expect;
    const auto* bar = page->findChild<ui::TitleBar*>();
    bool known = false;
    // The standard back is recognised by identity before any name is compared. A control named
    // "Back" pops the sign-up screen but pushes a pet screen from tasks or shop, so the name alone
    // cannot settle it.
    if (bar && bar->standardBack() == button) {
        expect = {-1, nullptr};
        known = true;
    }
    if (const Costume* costume = known ? nullptr : bandCostume(name)) {
        // Worked out before the click, because a purchase changes both the coins and the flag. An
        // owned or affordable costume opens a new shop screen; otherwise the stack stays put and
        // the press counts as refused.
        const bool succeeds =
            Data::flagsOf(costume->item).purchased || Data::coins >= costume->price;
        totals_.refusedPurchases += succeeds ? 0 : 1;
        expect = {succeeds ? 1 : 0, succeeds ? "shop" : nullptr};
        known = true;
    }
    for (const Move& move : moves) {
        if (!known && name == QLatin1String(move.name)) {
            expect = {1, move.top};
            known = true;
        }
    }
    if (!known)
        fail("a control the run does not know: \"" + name.toStdString() + "\"");
    ++totals_.presses;
    // Half the presses go through click() and half through mouse events, so both routes to the
    // same action are used. The button is not touched afterwards, as its screen may have been
    // closed.
    if (below(2) == 0)
        button->click();
    else
        QTest::mouseClick(button, Qt::LeftButton);
    return expect;
}

SoakRun::Expect SoakRun::keyBack() {
    QWidget* page = game_->page();
    const auto* bar = page->findChild<ui::TitleBar*>();
    // Read before the key is sent, since the key can change the page. A standard back means one
    // pop, an arrow of the page's own means one push, and neither means no change.
    const bool shown = bar && bar->standardBack();
    // The task and shop screens' own arrow opens a fresh pet screen; the keys do the same.
    const bool ownArrow = bar && !bar->standardBack() && bar->leadingControl();
    ++totals_.keyBacks;
    if (below(2) == 0)
        QTest::keyClick(page, Qt::Key_Escape);
    else
        QTest::keyClick(page, Qt::Key_Left, Qt::AltModifier);
    if (ownArrow)
        return {1, "pet"};
    return {shown ? -1 : 0, nullptr};
}

void SoakRun::type() {
    QWidget* page = game_->page();
    QList<QLineEdit*> edits;
    for (QLineEdit* edit : page->findChildren<QLineEdit*>())
        if (edit->isVisibleTo(page))
            edits << edit;
    if (edits.isEmpty())
        return;
    QLineEdit* edit = edits[static_cast<int>(below(edits.size()))];
    edit->setFocus();
    // Pastes add up over a session, so a field beyond 100,000 characters is emptied first. The
    // text to compare with is read after this, or the checks below would count the removed part.
    if (edit->text().size() > 100'000) {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
    }
    const QString before = edit->text();
    switch (below(4)) {
    case 0: {
        // One key event per character carrying it as text, as a keyboard layout would send.
        const QString text = typedTexts[below(typedTexts.size())];
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        totals_.keystrokes += static_cast<std::uint64_t>(text.size());
        // Holds only when the cursor is at the end with nothing selected, as typing elsewhere
        // would not simply append.
        if (edit->text() != before + text)
            fail("typed text was not kept whole");
        break;
    }
    case 1:
        paste(edit, pastedBytes[below(pastedBytes.size())]);
        break;
    case 2: // one very long word
        paste(edit, QByteArray(static_cast<qsizetype>(1 + below(20'000)), 'w'));
        break;
    default:
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        ++totals_.keystrokes;
        if (!edit->text().isEmpty())
            fail("select all and backspace left text in a field");
        break;
    }
}

void SoakRun::paste(QLineEdit* edit, const QByteArray& bytes) {
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    auto* mime = new QMimeData;
    mime->setData("text/plain", bytes);
    QGuiApplication::clipboard()->setMimeData(mime);
    const QString before = edit->text();
    const int cursor = edit->cursorPosition();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    ++totals_.pastes;
    const QString pasted = QGuiApplication::clipboard()->text();
    // Any growth from nothing to the whole clipboard text is accepted: a field of 10 characters
    // given 13 may end with 10 to 23. The length comes from the clipboard's decoded text, as the
    // byte count differs for UTF-8.
    if (edit->text().size() < before.size() || edit->text().size() > before.size() + pasted.size())
        fail("a paste changed the field's text by a wrong amount");
    // Only the part left of the cursor is compared, because inserted text moves whatever stands to
    // its right.
    if (edit->text().left(cursor) != before.left(cursor))
        fail("a paste changed the text before the cursor");
}

void SoakRun::moveClock() {
    const std::chrono::microseconds period = Data::decayPeriod;
    // Exactly one period, or from a second to three periods, so some steps land exactly on
    // a tick.
    const auto periodSeconds = std::max<std::uint64_t>(
        1, std::chrono::duration_cast<std::chrono::seconds>(period).count());
    const std::chrono::microseconds by =
        below(3) == 0 ? period : std::chrono::seconds(1 + below(3 * periodSeconds));
    std::int64_t ticks = 0;
    const auto from = clock_.now();
    const auto to = from + by;
    // Counts the whole periods since each screen's start, at the end and at the beginning of the
    // move, and takes the difference. With a 300 s period, a screen started at 0 and a move from
    // 290 s to 610 s, that is 2 - 0 = 2 ticks, or 4 happiness lost.
    for (const auto& [screen, start] : petTimers_)
        ticks += (to - start) / period - (from - start) / period;
    const std::int64_t happiness = Data::happiness;
    clock_.advance(by);
    ++totals_.clockSteps;
    totals_.decayTicks += static_cast<std::uint64_t>(ticks);
    if (Data::happiness != happiness - 2 * ticks)
        fail("happiness went from " + std::to_string(happiness) + " to " +
             std::to_string(Data::happiness) + " over " + std::to_string(ticks) + " decay ticks");
}

void SoakRun::verify(const char* action, const Expect& expect, ui::Screen* topBefore) {
    ui::Navigator& navigator = game_->navigator();
    const std::size_t depth = navigator.depth();
    // The depth before this action, rebuilt from the session's own counts: 5 pushes and 2 backs
    // give 4, so a stack of 5 now means a change of 1. The subtraction is signed because a pop
    // would wrap around in an unsigned type.
    const std::size_t expectedDepth = 1 + sessionPushes_ - sessionBacks_;
    const auto delta = static_cast<std::int64_t>(depth) - static_cast<std::int64_t>(expectedDepth);
    if (delta != expect.delta)
        fail(std::string(action) + " changed the stack by " + std::to_string(delta) +
             " instead of " + std::to_string(expect.delta));
    if (delta == 1) {
        ++sessionPushes_;
        ++totals_.pushes;
        if (expect.top && std::string(GameHarness::kindOf(navigator.top())) != expect.top)
            fail(std::string("a ") + GameHarness::kindOf(navigator.top()) +
                 " screen opened instead of " + expect.top);
        // Only moveClock() advances the clock in a run, so the time read here is still the moment
        // at which the screen opened.
        if (dynamic_cast<AnimalPage*>(navigator.top()))
            petTimers_[navigator.top()] = clock_.now();
    } else if (delta == -1) {
        ++sessionBacks_;
        ++totals_.backs;
        // The closed screen may already be freed; its address serves only as a key and is not
        // followed.
        petTimers_.erase(topBefore);
    } else if (navigator.top() != topBefore) {
        fail(std::string(action) + " replaced the top screen without a move");
    }
    if (depth != 1 + sessionPushes_ - sessionBacks_)
        fail("the stack holds " + std::to_string(depth) + " screens after " +
             std::to_string(sessionPushes_) + " pushes and " + std::to_string(sessionBacks_) +
             " backs");
    totals_.deepestStack = std::max(totals_.deepestStack, depth);
    // The whole stack is searched, not just the top, because covered pet screens keep ticking.
    // Each must have one entry in petTimers_ and one running timer.
    std::size_t pets = 0;
    for (std::size_t i = 0; i < depth; ++i)
        pets += dynamic_cast<AnimalPage*>(navigator.at(i)) ? 1 : 0;
    if (pets != petTimers_.size() || ui::TimerScheduler::instance().size() != pets)
        fail(std::to_string(pets) + " pet screens but " +
             std::to_string(ui::TimerScheduler::instance().size()) + " timers running");
    if (const std::string broken = watch_->check(); !broken.empty())
        fail(broken);
}

void SoakRun::fail(const std::string& what) const {
    // The event count rises only after a step has passed, so a failure within the very first step
    // is reported as event 0.
    throw std::runtime_error("event " + std::to_string(totals_.events) + " (" + action_ +
                             ", session " + std::to_string(totals_.sessions) + "): " + what);
}
