/*
 * Answers requests with files from one folder and reports the version of each table. The shop
 * table is rewritten on its way out, and the file on disk stays as it is. Its time limits and its
 * version both take their hour from salesEnd, so clients see a new version when the week turns.
 */
#include "sandbox/web/ContentServer.h"

#include "platform/EventLoop.h"
#include "platform/Strings.h"
#include "sandbox/common/Files.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace kestu::sandbox {
namespace {

constexpr auto ShopTable = "shop";

/// An end hour as the shop table writes it.
QString hourText(const QDateTime& hour) {
    return hour.toString("yyyyMMddHH");
}

} // namespace

// The canonical path is empty if the folder does not exist. It also has links resolved, as the
// paths compared with it in answer have.
ContentServer::ContentServer(const QString& folder, quint16 port)
    : WebServer(nullptr, port), _folder(QFileInfo(folder).canonicalFilePath()) {
    if (_folder.isEmpty())
        throw Error("there is no content folder at ", folder);
    const QByteArray list = readFile(_folder + "/assets/configs/version.txt").value_or(QByteArray());
    _versions = QString::fromUtf8(list).split(',', Qt::SkipEmptyParts);
}

QString ContentServer::tableVersions() const {
    QStringList versions = _versions;
    for (QString& entry : versions) {
        // The equals sign keeps out tables whose names merely begin alike. A version 7 becomes 7
        // followed by the ten digits of the hour.
        if (entry.startsWith(concat(ShopTable, "=")))
            entry += hourText(salesEnd());
    }
    return versions.join(',');
}

QDateTime ContentServer::salesEnd() {
    constexpr int Sunday = 7;
    constexpr int EndHour = 22;
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(EventLoop::getInstance().wallClock());
    QDateTime end(now.date().addDays(Sunday - now.date().dayOfWeek()), QTime(EndHour, 0));
    // On a Wednesday, 7 - 3 adds four days. On a Sunday it adds none, so from 22:00 on the end has
    // passed and moves a week ahead.
    return end > now ? end : end.addDays(Sunday);
}

void ContentServer::raiseVersion(const QString& table) {
    // An appended digit turns version 7 into 71.
    const auto entry =
        std::ranges::find_if(_versions, [&](const QString& each) { return each.startsWith(table + '='); });
    if (entry == _versions.end())
        throw Error("there is no table ", table);
    *entry += '1';
}

std::optional<QByteArray> ContentServer::answer(const WebRequest& request) {
    static const QRegularExpression versionFolder("^/assets/configs/[^/]+/");
    const QString path = QString(request.path).replace(versionFolder, "/assets/configs/");
    // Resolves dots and links before the check below, whose slash also keeps out a sibling folder
    // with a longer name. A missing file gives an empty path and fails it too.
    const QString file = QFileInfo(_folder + path).canonicalFilePath();
    if (!file.startsWith(_folder + '/'))
        return std::nullopt;
    std::optional<QByteArray> bytes = readFile(file);
    if (bytes && path == concat("/assets/configs/", ShopTable, ".json")) {
        static const QRegularExpression timeLimit(R"("1=\d{10}")");
        *bytes = QString::fromUtf8(*bytes).replace(timeLimit, concat("\"1=", hourText(salesEnd()), "\"")).toUtf8();
    }
    return bytes;
}

} // namespace kestu::sandbox
