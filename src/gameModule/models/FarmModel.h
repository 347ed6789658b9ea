#pragma once

#include "commonModule/models/packets/SocketRecords.h"
#include "gameModule/signals/CommonViewSignalBus.h"
#include "platform/Object.h"
#include "platform/mvc/Injector.h"

#include <QStringList>

namespace kestu {

using FarmVO = SocketFarmVO;

/// The hang-up run and its log.
class FarmModel {
public:
    static constexpr int MaxDetails = 30;

    /// Null before the first login.
    Ref<FarmVO> data() const { return _data; }

    /// Oldest first.
    const QStringList& details() const { return _details; }

    void setFarmInfo(Ref<FarmVO> fVO) { _data = std::move(fVO); }
    void recive(Ref<FarmVO> fVO);
    void recive_detail(const QString& detail);
    void clear();

private:
    CommonViewSignalBus& _bus = inject<CommonViewSignalBus>();
    Ref<FarmVO> _data;
    QStringList _details;
};

} // namespace kestu
