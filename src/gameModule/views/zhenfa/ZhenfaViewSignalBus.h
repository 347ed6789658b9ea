#pragma once

#include "gameModule/models/FormationModel.h"
#include "gameModule/models/ItemVO.h"
#include "utils/FormationRules.h"

namespace kestu {

/// By template.
using FormationMap = HashMap<int, Ref<FormationVO>>;

/// The panel that the compound panel goes back to.
enum class ZhenfaPage { Deployment, Exchange };

/// What the formation screen, its three panels and its mediator tell each other.
struct ZhenfaViewSignalBus {
    /// Each shows its panel; the panel that leads away hides itself.
    Signal<> doOpenDeployment;
    Signal<> doOpenExchange;
    Signal<Bead, ZhenfaPage> doOpenCompound;

    Signal<FormationMap> sentZfViewData;
    Signal<PartnerMap> sentParViewData;
    Signal<ItemMap> sentItemViewData;
    Signal<QString> plTips;

    Signal<> closeView;
    Signal<> doOpenHelpView;
    /// The position to choose a partner for.
    Signal<int> doOpenParView;
    /// The partner's id and the position.
    Signal<int, int> sendParGo;
    /// The book of the formation to learn.
    Signal<int> studyZf;
    /// The formation to use.
    Signal<int> sentZfTpl;
    /// The bead's template and the count.
    Signal<int, int> compoundLz;
};

} // namespace kestu
