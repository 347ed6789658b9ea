/*
 * Creates, uses and destroys the content server on its own thread: run() hands work to _context,
 * which lives there, and waits for it.
 */
#include "support/ContentApart.h"

#include "platform/Threads.h"

#include <exception>

namespace kestu {

ContentApart::ContentApart(const QString& folder) {
    _thread.start();
    _context.moveToThread(&_thread);
    run([this, &folder] { _server.emplace(folder); });
}

ContentApart::~ContentApart() {
    // Has to come before quit(), while the thread still takes work.
    run([this] { _server.reset(); });
    _thread.quit();
    _thread.wait();
}

void ContentApart::onItsThread(const std::function<void(sandbox::ContentServer&)>& work) {
    run([&] { work(*_server); });
}

void ContentApart::run(const std::function<void()>& work) {
    std::exception_ptr fault;
    Threads::onThreadOf(
        &_context,
        [&] {
            try {
                work();
            } catch (...) {
                // Carried across, so that the caller gets the exception on its own thread.
                fault = std::current_exception();
            }
        },
        Threads::Wait::Yes);
    if (fault)
        std::rethrow_exception(fault);
}

} // namespace kestu
