// A downloaded table read into the configuration as the preload reads it. What the login derives from the tables that
// it reads is the login target's.

#include "commonModule/models/ConfigModel.h"
#include "fuzz/Fuzzing.h"
#include "fuzz/TableInputs.h"
#include "support/Testing.h"

#include <QDir>

#include <unordered_set>

using namespace kestu;

namespace {

/// The names of the pack's tables.
std::unordered_set<QString> shipped;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startOffscreen(argc, argv);
    for (const QString& file : QDir(buildRoot() + "/pack/content/assets/configs").entryList({"*.json"}, QDir::Files))
        shipped.insert(file.section('.', 0, 0));
    fuzz::limit(argc, argv, {.lengths = fuzz::lengthsOf("tables"), .fixedMiB = 64, .keptMiB = 256, .seconds = 3});
    return 0;
}

/// The input is a table's name, a line end and the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::takeTable(
        data, size, [](const QString& name) { return shipped.contains(name); },
        [](const QString& name, const QJsonValue& table) {
            fuzz::handle([&] { config().setData(name, table); });
            config().setData(name, QJsonValue());
        });
}
