#pragma once

#include <QJsonValue>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace kestu::fuzz {

/// Takes an input of the tables and login targets, a table's name, a line end and the file, and gives what
/// `LLVMFuzzerTestOneInput` answers: -1, not to be kept, where it has no line end or `known` refuses its name, and
/// otherwise 0. Where the file is JSON, as the preload reads it, `use` gets the name and the table; the heap that
/// both take is the input's.
int takeTable(const std::uint8_t* data, std::size_t size, const std::function<bool(const QString& name)>& known,
              const std::function<void(const QString& name, const QJsonValue& table)>& use);

} // namespace kestu::fuzz
