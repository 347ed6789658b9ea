/*
 * Walks the tree depth first. Each element ends with the same nameless mark, which keeps siblings
 * and children apart in the comparison.
 */
#include "support/XmlTrees.h"

#include "platform/Strings.h"

namespace kestu {

QString written(const XmlElement& element) {
    QString out = concat("<", element.tag);
    for (const auto& [name, value] : element.attributes)
        out += concat(" ", name, "=[", value, "]");
    out += concat("@", element.line, ">", element.text);
    for (const XmlElement& child : element.children)
        out += written(child);
    return out + "</>";
}

} // namespace kestu
