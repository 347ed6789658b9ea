#include "sandbox/web/ContentServer.h"

#include "platform/Strings.h"
#include "sandbox/common/Files.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace kestu::sandbox {

ContentServer::ContentServer(const QString& folder, quint16 port)
    : WebServer(nullptr, port), _folder(QFileInfo(folder).canonicalFilePath()) {
    if (_folder.isEmpty())
        throw Error("there is no content folder at ", folder);
    const QByteArray list = readFile(_folder + "/assets/configs/version.txt").value_or(QByteArray());
    _versions = QString::fromUtf8(list).split(',', Qt::SkipEmptyParts);
}

void ContentServer::raiseVersion(const QString& table) {
    const auto entry =
        std::ranges::find_if(_versions, [&](const QString& each) { return each.startsWith(table + '='); });
    if (entry == _versions.end())
        throw Error("there is no table ", table);
    *entry += '1';
}

std::optional<QByteArray> ContentServer::answer(const WebRequest& request) {
    static const QRegularExpression versionFolder("^/assets/configs/[^/]+/");
    const QString path = QString(request.path).replace(versionFolder, "/assets/configs/");
    const QString file = QFileInfo(_folder + path).canonicalFilePath();
    return file.startsWith(_folder + '/') ? readFile(file) : std::nullopt;
}

} // namespace kestu::sandbox
