#pragma once

#include <QTcpServer>

#include <map>
#include <vector>

namespace kestu {

/// A web server on loopback that says exactly what it is told to, also what no sound server would.
class FakeWebServer {
public:
    struct Request {
        QString path;
        QByteArray body;
    };

    FakeWebServer();

    /// Ends with a slash.
    QString root() const;

    /// Any other path is not found. With `missing` bytes, the reply is cut off before its announced end.
    void serve(const QString& path, const QByteArray& body, int missing = 0);

    std::vector<Request> requests;

private:
    void answer(QTcpSocket& socket);

    QTcpServer _server;
    std::map<QString, QByteArray> _replies;
};

} // namespace kestu
