#pragma once

#include "platform/XmlElement.h"

namespace kestu {

/// An element of the client's reader written out to be compared with what another reader made of the same document:
/// its name, attributes in their order, line and text, then its children, as "<tag a=[1]@3>text...</>". The client's
/// reader gathers an element's text before its children, so the other reader's tree is written so too.
QString written(const XmlElement& element);

} // namespace kestu
