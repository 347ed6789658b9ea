#include "platform/XmlElement.h"

#include "platform/Strings.h"

#include <QXmlStreamReader>

namespace kestu {
namespace {

XmlElement readElement(QXmlStreamReader& reader, int depth) {
    constexpr int MaxDepth = 100;
    XmlElement element{.tag = reader.name().toString(), .line = static_cast<int>(reader.lineNumber())};
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        element.attributes.emplace_back(attribute.name().toString(), attribute.value().toString());
    if (depth > MaxDepth)
        reader.raiseError("nested too deeply");
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::EndElement) {
        if (reader.isStartElement())
            element.children.push_back(readElement(reader, depth + 1));
        else if (reader.isCharacters())
            element.text += reader.text();
    }
    return element;
}

} // namespace

XmlElement XmlElement::parse(const QByteArray& document) {
    QXmlStreamReader reader(document);
    XmlElement root = reader.readNextStartElement() ? readElement(reader, 0) : XmlElement{};
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        throw Error("line ", reader.lineNumber(), ": ", reader.errorString());
    return root;
}

QString XmlElement::attribute(QStringView name) const {
    const auto found = std::ranges::find_if(attributes, [name](const auto& each) { return each.first == name; });
    return found == attributes.end() ? QString() : found->second;
}

} // namespace kestu
