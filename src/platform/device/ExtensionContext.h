#pragma once

#include "platform/Signal.h"

#include <QStringList>

#include <memory>
#include <variant>

namespace kestu {

/// The line to one native extension. A desktop installation carries none.
class ExtensionContext {
public:
    using Result = std::variant<std::monostate, QString, bool>;

    virtual ~ExtensionContext() = default;

    /// Makes an extension part of this installation.
    static void install(const QString& id, std::shared_ptr<ExtensionContext> context);

    /// Nothing if the installation lacks the extension.
    static std::shared_ptr<ExtensionContext> create(const QString& id);

    /// Calls a native function and waits for its answer.
    virtual Result call(const QString& function, const QStringList& arguments) = 0;

    /// An answer of another kind reads as empty, or as false.
    QString callForText(const QString& function, const QStringList& arguments = {});
    bool callForFlag(const QString& function, const QStringList& arguments = {});

    /// A notice from the native side: its code and its level.
    Signal<QString, QString> status;
};

} // namespace kestu
