/*
 * Lists the hardware addresses as text, one entry to an interface, so positions match the system's
 * list.
 */
#include "platform/device/NetworkInfo.h"

#include <QNetworkInterface>

namespace kestu {

QStringList hardwareAddresses() {
    QStringList addresses;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces())
        addresses << interface.hardwareAddress();
    return addresses;
}

} // namespace kestu
