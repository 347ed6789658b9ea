#pragma once

#include "platform/Signal.h"
#include "sandbox/common/Listener.h"

#include <QByteArray>
#include <QString>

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

    /// Ends what `answerWith`, `lose` and `cutShort` began.
    void behave() { _faults.clear(); }

    Signal<WebRequest> requested;

protected:
    /// Speaks HTTPS if it is given an identity. See `Listener` for the port.
    WebServer(const Identity* identity, quint16 port);

    /// The reply's body, or nothing for "not found".
    virtual std::optional<QByteArray> answer(const WebRequest& request) = 0;

private:
    struct Fault {
        enum Kind { None, Replaced, Lost, CutShort } kind = None;
        QByteArray body;
    };
    class Http;

    Fault faultAt(const QString& path) const;

    bool _secure;
    std::unique_ptr<Http> _http;
    Listener _listener;
    std::map<QString, Fault> _faults;
};

} // namespace kestu::sandbox
