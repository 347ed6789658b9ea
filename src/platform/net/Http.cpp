#include "platform/net/Http.h"

#include "platform/EventLoop.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>

namespace kestu::Http {
namespace {

/// Turns Qt's replies into calls on the event loop.
class Client : public Singleton<Client>, public Owner {
public:
    /// Posts the body if there is one, else gets.
    void send(QNetworkRequest request, const std::optional<QByteArray>& body, Callbacks callbacks) {
        // Qt would just as gladly read a local file.
        if (const QString scheme = request.url().scheme(); scheme != "http" && scheme != "https") {
            EventLoop::getInstance().post(callbacks.error);
            return;
        }
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        QNetworkReply* reply = body ? _manager->post(request, *body) : _manager->get(request);
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                         [this, progress = callbacks.progress](qint64 loaded, qint64 total) {
                             deliver(progress, Progress{loaded, std::max<qint64>(total, 0)});
                         });
        QObject::connect(reply, &QNetworkReply::finished, reply,
                         [this, reply, callbacks, transfer = EventLoop::getInstance().beginTransfer()]() mutable {
                             finish(*reply, callbacks);
                             transfer.reset();
                         });
    }

private:
    friend Singleton;

    /// The manager's thread must end while the application still exists.
    Client() {
        qAddPostRoutine([] { getInstance()._manager.reset(); });
    }

    void finish(QNetworkReply& reply, const Callbacks& callbacks) {
        if (reply.error() == QNetworkReply::NoError) {
            deliver(callbacks.complete, reply.readAll());
        } else {
            Log::debug("request for ", reply.url().path(), " failed: ", reply.errorString());
            EventLoop::getInstance().post(callbacks.error);
        }
        reply.deleteLater();
    }

    template <class Value>
    void deliver(const Callback<Value>& callback, const Value& value) {
        if (callback)
            EventLoop::getInstance().post({this, [callback, value] { callback(value); }});
    }

    std::unique_ptr<QNetworkAccessManager> _manager = std::make_unique<QNetworkAccessManager>();
};

QByteArray encode(const Form& form) {
    QByteArrayList fields;
    for (const auto& [name, value] : form)
        fields << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    return fields.join('&');
}

/// An unreadable file leaves no authority at all.
QSslConfiguration trustingOnly(const QString& authority) {
    QFile file(authority);
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates(QSslCertificate::fromData(file.open(QFile::ReadOnly) ? file.readAll() : ""));
    return configuration;
}

} // namespace

void get(const QString& url, Callbacks callbacks) {
    Client::getInstance().send(QNetworkRequest(QUrl(url)), std::nullopt, std::move(callbacks));
}

void post(const QString& url, const Form& form, Callbacks callbacks, const QString& authority) {
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    // Qt sends a request again when a kept connection turns out to be stale, and a form must not act twice.
    request.setRawHeader("Connection", "close");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    if (!authority.isEmpty())
        request.setSslConfiguration(trustingOnly(authority));
    Client::getInstance().send(request, encode(form), std::move(callbacks));
}

} // namespace kestu::Http
