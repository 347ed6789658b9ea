#pragma once

#include <QString>

#include <map>

namespace kestu {

/// Reads settings from an ini file. A key that is absent leaves its setting as it is. Every fault is thrown as one
/// line that names the file and the key, but never the value, which may be a secret.
class IniFile {
public:
    explicit IniFile(QString file);

    /// The whole value must match `pattern`, which `description` puts into words.
    void take(const QString& key, QString& setting, const char* pattern = ".*", const char* description = "one line");

    /// Always decimal, whatever zeros it begins with.
    void take(const QString& key, int& setting);

    /// The path of a readable file, or nothing; a relative one starts from the ini file's folder.
    void takeFile(const QString& key, QString& setting);

    /// Throws if a key is left that was not taken, so that a misspelt one is not silently ignored.
    void refuseOtherKeys() const;

private:
    QString _file;
    std::map<QString, QString> _values;
};

} // namespace kestu
