#pragma once

#include "sandbox/web/ContentServer.h"

#include <QObject>
#include <QString>
#include <QThread>

#include <functional>
#include <optional>

namespace kestu {

/// The sandbox's content server, answering on a thread of its own: it then sends as fast as the client takes what it
/// sends, as a server elsewhere does, rather than as fast as the client's thread lets the sandbox's turn come round.
class ContentApart {
public:
    explicit ContentApart(const QString& folder);
    ~ContentApart();
    ContentApart(const ContentApart&) = delete;
    ContentApart& operator=(const ContentApart&) = delete;

    QString root() const { return _server->root(); }

    /// What the bodies that never end have sent in all, from any thread.
    qint64 sentEndlessly() const { return _server->sentEndlessly(); }

    /// Runs `work` with the server on its thread, and waits for it.
    void onItsThread(const std::function<void(sandbox::ContentServer&)>& work);

private:
    void run(const std::function<void()>& work);

    QThread _thread;
    QObject _context;
    std::optional<sandbox::ContentServer> _server;
};

} // namespace kestu
