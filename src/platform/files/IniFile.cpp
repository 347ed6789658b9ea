/*
 * Loads the whole ini file into a map when constructed, and each take then removes its key from
 * that map. What is left after the last take is therefore unknown, so refuseOtherKeys has to be
 * called after all of them. A key taken a second time counts as absent.
 */
#include "platform/files/IniFile.h"

#include "platform/Strings.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

namespace kestu {
namespace {

bool isReadableFile(const QString& path) {
    const QFileInfo file(path);
    return file.isFile() && file.isReadable();
}

} // namespace

IniFile::IniFile(QString file) : _file(std::move(file)) {
    // QSettings reports no error for a missing file and would pass it off as an empty one.
    if (!isReadableFile(_file))
        throw Error("cannot read ", _file);
    const QSettings settings(_file, QSettings::IniFormat);
    // Qt takes a value with commas for a list.
    for (const QString& key : settings.allKeys())
        _values[key] = settings.value(key).toStringList().join(u',');
    if (settings.status() != QSettings::NoError)
        throw Error(_file, " is not an ini file");
}

void IniFile::take(const QString& key, QString& setting, const char* pattern, const char* description) {
    const auto entry = _values.extract(key);
    if (!entry)
        return;
    if (!QRegularExpression(QRegularExpression::anchoredPattern(QString(pattern))).match(entry.mapped()).hasMatch())
        throw Error(_file, ": ", key, " must be ", description);
    setting = entry.mapped();
}

void IniFile::take(const QString& key, int& setting) {
    // The present number goes in as text, so an absent key gives it back unchanged. Nine digits at
    // most, 999999999, fit an int.
    QString digits = toText(setting);
    take(key, digits, "[0-9]{1,9}", "a number");
    setting = digits.toInt();
}

void IniFile::takeFile(const QString& key, QString& setting) {
    QString name;
    take(key, name);
    // An empty value leaves the setting as it was, just like an absent key.
    if (name.isEmpty())
        return;
    const QString path = QFileInfo(_file).dir().absoluteFilePath(name);
    if (!isReadableFile(path))
        throw Error(_file, ": ", key, " must name a readable file");
    setting = path;
}

void IniFile::refuseOtherKeys() const {
    if (!_values.empty())
        throw Error(_file, ": unknown key ", _values.begin()->first);
}

} // namespace kestu
