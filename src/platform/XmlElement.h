#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace kestu {

/// An element of a small XML document.
struct XmlElement {
    QString tag;
    std::vector<std::pair<QString, QString>> attributes;
    std::vector<XmlElement> children;
    QString text;
    int line = 0;

    /// Returns the root. Throws `Error`, naming the line, if the document is not well-formed.
    static XmlElement parse(const QByteArray& document);

    /// "" if there is none.
    QString attribute(QStringView name) const;
};

} // namespace kestu
