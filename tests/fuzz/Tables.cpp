// A downloaded table read into the configuration as the preload reads it. What the login derives from the tables that
// it reads is the login target's.

#include "commonModule/models/ConfigModel.h"
#include "fuzz/Fuzzing.h"
#include "libs/helpers/ZDStringHelper.h"
#include "platform/Strings.h"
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

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    return fuzz::mutate(data, size, maxSize, seed, fuzz::setDecimalNumber);
}

/// The input is a table's name, a line end and the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input = fuzz::bytesOf(data, size);
    const qsizetype lineEnd = input.indexOf('\n');
    const QString name = QString::fromUtf8(input.left(lineEnd));
    if (lineEnd < 0 || !shipped.contains(name))
        return -1;
    const fuzz::Input counted(size);

    QJsonValue table;
    try {
        table = ZDStringHelper::toJSON(ZDStringHelper::byteToString(input.mid(lineEnd + 1)));
    } catch (const Error&) {
        return 0; // the preload refuses it
    }
    fuzz::handle([&] { config().setData(name, table); });
    config().setData(name, QJsonValue());
    return 0;
}
