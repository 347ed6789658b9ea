#include "platform/net/Http.h"

#include "platform/Budgets.h"
#include "platform/EventLoop.h"
#include "platform/Log.h"
#include "platform/Strings.h"
#include "platform/Threads.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QThread>

#include <algorithm>
#include <unordered_map>

namespace kestu::Http {
namespace {

/// How a request ended, as the network's thread hands it over.
struct Outcome {
    bool ok = false;
    QByteArray body;
    QString path;
    QString why;
};

/// Turns Qt's replies into calls on the event loop. Requests are made and read on a thread of their own, since
/// setting one up costs Qt a tenth of a millisecond, and a screen full of icons to download asks for dozens at once.
/// The callbacks stay on this thread, so that whatever they hold is let go here.
class Client : public Singleton<Client>, public Owner {
public:
    /// Posts the body if there is one, else gets.
    void send(QNetworkRequest request, std::optional<QByteArray> body, Callbacks callbacks) {
        // Qt would just as gladly read a local file. Once the application ends, nothing is sent.
        if (const QString scheme = request.url().scheme();
            (scheme != "http" && scheme != "https") || !_network.context) {
            EventLoop::getInstance().post(callbacks.error);
            return;
        }
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        const quint64 id = ++_last;
        _pending.emplace(id, Pending{std::move(callbacks), EventLoop::getInstance().beginTransfer()});
        Threads::onThreadOf(_network.context, [this, id, request, body = std::move(body)] {
            QNetworkReply* reply = body ? _network.manager->post(request, *body) : _network.manager->get(request);
            QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [this, id](qint64 loaded, qint64 total) {
                Threads::onMainThread(
                    [this, id, progress = Progress{loaded, std::max<qint64>(total, 0)}] { advance(id, progress); });
            });
            read(id, reply);
        });
    }

private:
    friend Singleton;

    /// What has come of one reply so far. It lives on the network's thread, in `_readings`, rather than in the
    /// connections' calls: Qt may let go of those on a thread of its own.
    struct Reading {
        QByteArray body;
        QString refused;
    };

    /// Takes the body as it comes, within its bound: Qt would hold all that a server sends, and one that never ends
    /// would take the memory. A reply that passes the bound is broken off, and ends as a failed one does.
    void read(quint64 id, QNetworkReply* reply) {
        reply->setReadBufferSize(ReplyBounds::ReadAhead);
        _readings.emplace(reply, Reading{});
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [this, reply] {
            if (const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
                length.isValid() && length.toLongLong() > ReplyBounds::MostBytes)
                refuse(reply, concat("it announced ", length.toLongLong(), " bytes"));
        });
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [this, reply] { take(reply); });
        // Qt follows a redirect with a request of its own, made on a later turn, which reads ahead without bound unless
        // it is told again: an endless reply behind a redirect took gigabytes.
        QObject::connect(reply, &QNetworkReply::redirected, reply, [reply] {
            QMetaObject::invokeMethod(
                reply, [reply] { reply->setReadBufferSize(ReplyBounds::ReadAhead); }, Qt::QueuedConnection);
        });
        QObject::connect(reply, &QNetworkReply::finished, reply, [this, id, reply] {
            const auto found = _readings.find(reply);
            if (found == _readings.end())
                return;
            if (found->second.refused.isEmpty() && reply->error() == QNetworkReply::NoError)
                take(reply);
            Reading reading = std::move(found->second);
            _readings.erase(found);
            Outcome outcome{.ok = reading.refused.isEmpty() && reply->error() == QNetworkReply::NoError,
                            .path = reply->url().path()};
            if (outcome.ok) {
                // A body grown piece by piece has room for up to twice itself.
                reading.body.squeeze();
                outcome.body = std::move(reading.body);
            } else {
                outcome.why = reading.refused.isEmpty() ? reply->errorString() : reading.refused;
            }
            reply->deleteLater();
            Threads::onMainThread([this, id, outcome = std::move(outcome)] { finish(id, outcome); });
        });
    }

    /// Only what has come is read: Qt's `read` makes room for as much as it is asked for, and the body that shared
    /// that room kept all of it, 32 MiB and more for each file fetched.
    void take(QNetworkReply* reply) {
        const auto found = _readings.find(reply);
        if (found == _readings.end())
            return;
        QByteArray& body = found->second.body;
        body += reply->read(std::min(reply->bytesAvailable(), ReplyBounds::MostBytes + 1 - body.size()));
        if (body.size() > ReplyBounds::MostBytes)
            refuse(reply, concat("its body passed ", ReplyBounds::MostBytes, " bytes"));
    }

    void refuse(QNetworkReply* reply, QString why) {
        if (const auto found = _readings.find(reply); found != _readings.end())
            found->second.refused = std::move(why);
        reply->abort();
    }

    struct Pending {
        Callbacks callbacks;
        std::shared_ptr<void> transfer;
    };

    /// The thread, and the manager that lives on it.
    struct Network {
        QThread thread;
        QObject* context = nullptr;
        QNetworkAccessManager* manager = nullptr;
    };

    /// The thread must end while the application still exists.
    Client() {
        _network.thread.setObjectName(Threads::name(Threads::Thread::Network));
        _network.thread.start(Threads::priority(Threads::Thread::Network));
        _network.context = new QObject;
        _network.context->moveToThread(&_network.thread);
        Threads::onThreadOf(
            _network.context, [this] { _network.manager = new QNetworkAccessManager(_network.context); },
            Threads::Wait::Yes);
        qAddPostRoutine([] {
            Client& client = getInstance();
            Network& network = client._network;
            Threads::onThreadOf(
                network.context, [&network] { delete network.context; }, Threads::Wait::Yes);
            network.thread.quit();
            network.thread.wait();
            network.context = nullptr;
            network.manager = nullptr;
            client._pending.clear();
            client._readings.clear();
        });
    }

    void advance(quint64 id, const Progress& progress) {
        if (const auto found = _pending.find(id); found != _pending.end())
            deliver(found->second.callbacks.progress, progress);
    }

    void finish(quint64 id, const Outcome& outcome) {
        const auto found = _pending.find(id);
        if (found == _pending.end())
            return;
        const Pending pending = std::move(found->second);
        _pending.erase(found);
        if (outcome.ok) {
            deliver(pending.callbacks.complete, outcome.body);
        } else {
            Log::debug("request for ", outcome.path, " failed: ", outcome.why);
            EventLoop::getInstance().post(pending.callbacks.error);
        }
    }

    template <class Value>
    void deliver(const Callback<Value>& callback, const Value& value) {
        if (callback)
            EventLoop::getInstance().post({this, [callback, value] { callback(value); }});
    }

    Network _network;
    std::unordered_map<quint64, Pending> _pending;
    std::unordered_map<QNetworkReply*, Reading> _readings;
    quint64 _last = 0;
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
