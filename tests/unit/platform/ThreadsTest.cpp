/*
 * Checks that a waited call made on the context's own thread runs before onThreadOf returns, while
 * an unwaited one stays queued until events are processed.
 */
#include "platform/Threads.h"

#include "support/Testing.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>

#include <string>
#include <vector>

namespace kestu {
namespace {

using testing::ElementsAre;
using Threads::Wait;

TEST(Threads, ACallerWhoWaitsOnTheContextsOwnThreadHasTheCallRunAtOnce) {
    QObject here;
    std::vector<std::string> ran;
    Threads::onThreadOf(
        &here, [&] { ran.push_back("waited for"); }, Wait::Yes);
    Threads::onThreadOf(&here, [&] { ran.push_back("not waited for"); });
    EXPECT_THAT(ran, ElementsAre("waited for"));
    QCoreApplication::processEvents();
    EXPECT_THAT(ran, ElementsAre("waited for", "not waited for"));

    // On a thread of its own, from a call already there.
    QThread thread;
    QObject there;
    there.moveToThread(&thread);
    thread.start();
    std::vector<QThread*> ranOn;
    Threads::onThreadOf(
        &there,
        [&] {
            // Were this inner call queued, the thread would wait for itself and never finish. The
            // order of &thread before nullptr shows that it ran before the outer call went on.
            Threads::onThreadOf(
                &there, [&] { ranOn.push_back(QThread::currentThread()); }, Wait::Yes);
            ranOn.push_back(nullptr);
        },
        Wait::Yes);
    thread.quit();
    thread.wait();
    EXPECT_THAT(ranOn, ElementsAre(&thread, nullptr));
}

} // namespace
} // namespace kestu
