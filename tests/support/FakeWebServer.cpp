/*
 * Answers each request on a loopback port with the bytes that serve() stored for its path, or with
 * a 404, then closes the connection. Whole requests are recorded in `requests`.
 */
#include "support/FakeWebServer.h"

#include "platform/Strings.h"

#include <QRegularExpression>
#include <QTcpSocket>

namespace kestu {
namespace {

QByteArray head(const char* status, qsizetype length) {
    return concat("HTTP/1.1 ", status, "\r\nConnection: close\r\nContent-Length: ", length, "\r\n\r\n").toUtf8();
}

} // namespace

FakeWebServer::FakeWebServer() {
    _server.listen(QHostAddress::LocalHost);
    QObject::connect(&_server, &QTcpServer::newConnection, &_server, [this] {
        while (QTcpSocket* socket = _server.nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(*socket); });
    });
}

QString FakeWebServer::root() const {
    return concat("http://127.0.0.1:", _server.serverPort(), "/");
}

void FakeWebServer::serve(const QString& path, const QByteArray& body, int missing) {
    // A body of 10 bytes with 5 missing announces 15 and ends after 10.
    _replies[path] = head("200 OK", body.size() + missing) + body;
}

void FakeWebServer::answer(QTcpSocket& socket) {
    // Only peeked at, so a request that comes in pieces is still whole at the next readyRead.
    const QByteArray text = socket.peek(socket.bytesAvailable());
    const qsizetype blankLine = text.indexOf("\r\n\r\n");
    const QRegularExpression lengthLine(R"((?i)content-length: (\d+))");
    const QByteArray body = text.mid(blankLine + 4);
    // Without a length line the capture is empty and counts as 0, so a plain GET is complete at
    // its blank line.
    if (blankLine < 0 || body.size() < lengthLine.match(QString::fromUtf8(text)).captured(1).toInt())
        return;

    socket.skip(text.size());
    // "GET /a HTTP/1.1" gives "/a", so serve() needs paths with their leading slash.
    const QString path = text.split(' ').value(1);
    requests.push_back({path, body});
    socket.write(_replies.contains(path) ? _replies[path] : head("404 Not Found", 0));
    socket.disconnectFromHost();
}

} // namespace kestu
