#pragma once

#include "platform/Signal.h"
#include "sandbox/common/Listener.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <map>
#include <memory>
#include <optional>

namespace kestu::sandbox {

struct Identity;

/// A request as a web server received it.
struct WebRequest {
    /// Decoded, with one leading slash however many were sent.
    QString path;
    QByteArray body;

    /// A field of the body, read as a form.
    QString field(const QString& name) const;
};

/// What the content server and the portal share: a loopback HTTP server that can be made to misbehave.
class WebServer {
public:
    virtual ~WebServer();

    /// The address, ending in a slash.
    QString root() const;
    int port() const { return _listener.port(); }

    void setUp(bool up) { _listener.setUp(up); }

    /// From now on, answers with `body` wherever the path contains `piece`.
    void answerWith(const QByteArray& body, const QString& piece = {}) { _faults[piece] = {Fault::Replaced, body}; }

    /// From now on, answers "not found" wherever the path contains `piece`.
    void lose(const QString& piece) { _faults[piece] = {Fault::Lost}; }

    /// From now on, closes the connection halfway through the body wherever the path contains `piece`.
    void cutShort(const QString& piece) { _faults[piece] = {Fault::CutShort}; }

    /// From now on, answers with a body that never ends wherever the path contains `piece`: announced as `length`
    /// bytes, or chunked with no length if that is 0. It goes as fast as the client takes it, until the client hangs
    /// up (or has taken the length).
    void neverEnd(const QString& piece, qint64 length = 0) { _faults[piece] = {Fault::Endless, {}, length}; }

    /// From now on, sends the client on to the path `to` wherever the path contains `piece`.
    void redirect(const QString& piece, const QString& to) { _faults[piece] = {Fault::Redirected, to.toUtf8()}; }

    /// What the bodies that never end have sent in all, from any thread.
    qint64 sentEndlessly() const { return _sentEndlessly; }

    /// Ends what `answerWith`, `lose`, `cutShort`, `neverEnd` and `redirect` began.
    void behave() { _faults.clear(); }

    Signal<WebRequest> requested;

protected:
    /// Speaks HTTPS if it is given an identity. See `Listener` for the port.
    WebServer(const Identity* identity, quint16 port);

    /// The reply's body, or nothing for "not found".
    virtual std::optional<QByteArray> answer(const WebRequest& request) = 0;

private:
    struct Fault {
        enum Kind { None, Replaced, Lost, CutShort, Endless, Redirected } kind = None;
        QByteArray body;
        qint64 length = 0;
    };
    class Http;

    Fault faultAt(const QString& path) const;

    bool _secure;
    std::unique_ptr<Http> _http;
    Listener _listener;
    std::map<QString, Fault> _faults;
    std::atomic<qint64> _sentEndlessly = 0;
};

} // namespace kestu::sandbox
