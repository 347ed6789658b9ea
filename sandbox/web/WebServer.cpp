/*
 * Runs an HTTP or HTTPS server whose answers come from a subclass, and can play faults on chosen
 * paths. Qt hands each request to handleRequest, which tidies the path, looks up a fault, tells
 * the listeners of `requested` and then takes the body from the fault or from answer. Without a
 * body it returns false, and Qt calls missingHandler, which sends a 404.
 */
#include "sandbox/web/WebServer.h"

#include "platform/EventLoop.h"
#include "platform/Strings.h"
#include "sandbox/web/Secrets.h"

#include <QAbstractHttpServer>
#include <QCoreApplication>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QUrlQuery>

namespace kestu::sandbox {

QString WebRequest::field(const QString& name) const {
    // In a form, a plus is a space and a real plus is written %2B. Replacing before decoding keeps
    // them apart: "a+b%2Bc" gives "a b+c".
    return QUrlQuery(QString::fromUtf8(body).replace('+', ' ')).queryItemValue(name, QUrl::FullyDecoded);
}

/// The HTTP side of a web server: every request goes to its owner, past Qt's routing.
class WebServer::Http : public QAbstractHttpServer {
public:
    Http(WebServer& owner, const Identity* identity) : _owner(owner) {
        if (!identity) {
            _sockets = new QTcpServer(this);
            return;
        }
        QSslConfiguration configuration;
        configuration.setLocalCertificate(QSslCertificate(identity->certificate));
        configuration.setPrivateKey(QSslKey(identity->key, QSsl::Ec));
        // As a server, it asks the client for no certificate.
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        auto* secure = new QSslServer(this);
        secure->setSslConfiguration(configuration);
        _sockets = secure;
    }

    QTcpServer& sockets() { return *_sockets; }

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
        WebRequest received{request.url().path(), request.body()};
        // A client that joins root(), which ends in a slash, to a path that starts with one sends
        // two. "//user/login.action" becomes "/user/login.action", which the exact lookups need.
        while (received.path.startsWith("//"))
            received.path.remove(0, 1);

        // A copy, taken before the listeners run, so a fault that they set or clear counts from
        // the next request on.
        const Fault fault = _owner.faultAt(received.path);
        std::optional<QByteArray> body;
        // Endless and Redirected need no text, just a body that is present, to pass the check
        // below. Lost leaves it absent, though listeners still hear of the request.
        const auto respond = [&] {
            _owner.requested.dispatch(received);
            if (fault.kind == Fault::Endless || fault.kind == Fault::Redirected)
                body.emplace();
            else if (fault.kind != Fault::Lost)
                body = fault.kind == Fault::Replaced ? fault.body : _owner.answer(received);
        };
        // Beside the client, a request is one of its events; a server on a thread of its own just answers.
        if (thread() == QCoreApplication::instance()->thread())
            EventLoop::getInstance().turn(respond);
        else
            respond();
        if (!body)
            return false;

        // Without this, the body waits some 40 ms for the acknowledgement of the headers.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // Goes straight to the socket, since the body is written piece by piece as it drains.
        if (fault.kind == Fault::Endless) {
            sendEndlessly(*socket, fault.length);
            return true;
        }
        QHttpServerResponder responder = makeResponder(request, socket);
        if (fault.kind == Fault::Redirected) {
            responder.write({{"Location", fault.body}}, QHttpServerResponder::StatusCode::Found);
            return true;
        }
        responder.writeStatusLine();
        // Announces the full size even when the body is cut: of 1000 bytes, 500 are sent before
        // the connection closes, so the client can tell that some are missing.
        responder.writeHeader("Content-Length", QByteArray::number(body->size()));
        responder.writeBody(fault.kind == Fault::CutShort ? body->left(body->size() / 2) : *body);
        if (fault.kind == Fault::CutShort)
            socket->disconnectFromHost();
        return true;
    }

    /// Writes the headers, then a block of the body whenever the socket has sent most of what it holds, so that the
    /// server holds little however long it goes on.
    void sendEndlessly(QTcpSocket& socket, qint64 length) {
        static const QByteArray block(64 << 10, 'x');
        socket.write("HTTP/1.1 200 OK\r\n" +
                     (length > 0 ? "Content-Length: " + QByteArray::number(length) : "Transfer-Encoding: chunked") +
                     "\r\n\r\n");
        auto* secure = qobject_cast<QSslSocket*>(&socket);
        // Shared, because each connection below holds its own copy of the lambda and all must
        // count down the same number.
        const auto left = std::make_shared<qint64>(length);
        const auto feed = [this, &socket, secure, left, chunked = length == 0] {
            // Over TLS, bytes also wait in encrypted form after they have left the plain buffer.
            const auto held = [&] { return socket.bytesToWrite() + (secure ? secure->encryptedBytesToWrite() : 0); };
            // Tops up to about 256 KiB, four blocks of 64 KiB. With a length of 0 the body is
            // chunked and goes on until the connection ends.
            while (socket.state() == QAbstractSocket::ConnectedState && held() < 4 * block.size() &&
                   (chunked || *left > 0)) {
                // The last piece may be short: a length of 100000 goes out as 65536 and 34464
                // bytes.
                const QByteArray piece = chunked ? block : block.left(std::min<qint64>(*left, block.size()));
                // A chunk starts with its size in hexadecimal, 10000 for a full block.
                socket.write(chunked ? QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n" : piece);
                *left -= piece.size();
                // Counts body bytes as they are queued, without the chunk framing.
                _owner._sentEndlessly += piece.size();
            }
        };
        // With the socket as context, the connection ends when the socket is destroyed, so the
        // captured reference is not used after that.
        connect(&socket, &QTcpSocket::bytesWritten, &socket, feed);
        if (secure)
            connect(secure, &QSslSocket::encryptedBytesWritten, secure, feed);
        feed();
    }

    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override {
        makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
    }

    WebServer& _owner;
    // Owned through Qt's parent link to this object.
    QTcpServer* _sockets;
};

// The listener uses the sockets inside _http, so _http must be declared before it in the class.
WebServer::WebServer(const Identity* identity, quint16 port)
    : _secure(identity != nullptr), _http(std::make_unique<Http>(*this, identity)), _listener(_http->sockets(), port) {
    _http->bind(&_http->sockets());
}

// Defined here, where Http is a complete type, as its unique_ptr needs to delete it.
WebServer::~WebServer() = default;

QString WebServer::root() const {
    return concat(_secure ? "https" : "http", "://127.0.0.1:", _listener.port(), "/");
}

WebServer::Fault WebServer::faultAt(const QString& path) const {
    // The first piece that the path contains wins, so overlapping pieces depend on their order.
    for (const auto& [piece, fault] : _faults) {
        if (path.contains(piece))
            return fault;
    }
    return {};
}

} // namespace kestu::sandbox
