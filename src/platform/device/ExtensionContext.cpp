/*
 * Keeps one process-wide table of extensions by id, which `install` fills and `create` reads, and
 * narrows the variant answer of `call` to text or a flag.
 */
#include "platform/device/ExtensionContext.h"

#include <map>

namespace kestu {
namespace {

std::map<QString, std::shared_ptr<ExtensionContext>>& installed() {
    static std::map<QString, std::shared_ptr<ExtensionContext>> extensions;
    return extensions;
}

} // namespace

void ExtensionContext::install(const QString& id, std::shared_ptr<ExtensionContext> context) {
    installed()[id] = std::move(context);
}

std::shared_ptr<ExtensionContext> ExtensionContext::create(const QString& id) {
    // Looking up an unknown id leaves a null entry, which a later `install` replaces.
    return installed()[id];
}

QString ExtensionContext::callForText(const QString& function, const QStringList& arguments) {
    const Result result = call(function, arguments);
    return std::holds_alternative<QString>(result) ? std::get<QString>(result) : QString();
}

bool ExtensionContext::callForFlag(const QString& function, const QStringList& arguments) {
    // The text "true" is not a true flag.
    return call(function, arguments) == Result(true);
}

} // namespace kestu
