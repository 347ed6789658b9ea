#pragma once

#include "commonModule/helpers/AssetPathHelper.h"
#include "core/ZDBaseView.h"
#include "platform/mvc/Mediator.h"

namespace kestu {

/// A notice board for the login screen. It has no behaviour, and nothing opens it.
class NoticeView : public ZDBaseView {
public:
    NoticeView() : ZDBaseView(AssetPathHelper::uiPath("notcie")) {}
};

class NoticeViewMediator : public Mediator<NoticeView> {};

} // namespace kestu
