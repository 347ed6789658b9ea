/*
 * Turns each packet from the server into calls on the client's models, signal buses and popups.
 * `parser` reads the type, `dispatch` picks the packet's structure by it and parses the body, and
 * the result goes straight to its receiver or, where one packet needs several steps or a further
 * choice, to a `handle` overload. Nothing is kept between packets. The receivers come from the
 * injector, so the configurations must have mapped them before the first packet arrives.
 */
#include "app/AppSocketParser.h"

#include "commonModule/models/packets/Packets.h"
#include "commonModule/services/BackgroundService.h"
#include "commonModule/views/BusyVeils.h"
#include "commonModule/views/PopupCreater.h"
#include "enterModule/signals/EnterSignalBus.h"
#include "gameModule/models/ActivityModel.h"
#include "gameModule/models/ArenaModel.h"
#include "gameModule/models/CampModel.h"
#include "gameModule/models/ChatModel.h"
#include "gameModule/models/CombatRecordVO.h"
#include "gameModule/models/FactionModel.h"
#include "gameModule/models/FarmModel.h"
#include "gameModule/models/FormationModel.h"
#include "gameModule/models/GuideModel.h"
#include "gameModule/models/InfernoModel.h"
#include "gameModule/models/ItemModel.h"
#include "gameModule/models/MailModel.h"
#include "gameModule/models/PartnerModel.h"
#include "gameModule/models/PlayerModel.h"
#include "gameModule/models/PlunderModel.h"
#include "gameModule/models/SceneModel.h"
#include "gameModule/models/SetModel.h"
#include "gameModule/models/ShopModel.h"
#include "gameModule/models/TreasuryModel.h"
#include "libs/utils/ZDLogger.h"
#include "platform/Log.h"

namespace kestu {
namespace {

// One packet does two jobs: its time answers the ping, and the whole of it goes out as news on the
// target bus.
void handle(const SocketRecive0& packet) {
    inject<BackgroundService>().recivePing(packet.server_time);
    inject<TargetSignalBus>().newInfo.dispatch(packet);
}

void handle(const SocketRecive1& packet) {
    // `EnterConfig` maps `LoginResultParserCommand` to this signal, so the result is dealt with
    // there and not here.
    inject<EnterSignalBus>().recive_login_result.dispatch(packet);
}

void handle(const SocketRecive15& packet) {
    // A hang-up log travels as a chat message but belongs to the farm. It goes on as bare text,
    // and no `ChatVO` is made of it, so the chat model never sees it.
    if (packet.scVO.act == SocketChatVO::HangUpLog)
        inject<FarmModel>().recive_detail(packet.scVO.content);
    else
        inject<ChatModel>().recive(make<ChatVO>(packet.scVO));
}

void handle(const SocketRecive35& packet) {
    // The model comes first, so that a listener of `inquireData` that looks into `ShopModel` finds
    // the new list there.
    inject<ShopModel>().recive(packet.list);
    inject<VipSignalBus>().inquireData.dispatch(packet.list);
}

void handle(const SocketRecive45& packet) {
    // The state is set before the entries arrive, so that whatever `recive_temp` sets off already
    // sees it. No tab is named here, unlike for packets 44 and 46.
    inject<MailModel>().setState(packet.state);
    inject<MailModel>().recive_temp(packet.srVO);
}

void handle(const SocketRecive48& packet) {
    // The screen opens within the first dispatch, so its mediator hears the second.
    inject<PartnerSignalBus>().doOpen.dispatch(PartnerMode::Friend, 0);
    inject<PartnerSignalBus>().checkFriend.dispatch(packet);
}

void handle(const SocketRecive58& packet) {
    // The kind of draw decides which screen's bus hears the result; Skill and Awakening share one
    // signal. A kind without a case is ignored without a log line.
    switch (packet.typeId) {
    case SocketRecive58::Signin: return inject<SigninSignalBus>().lottery.dispatch(packet.list);
    case SocketRecive58::Recruit: return inject<ShopSignalBus>().result.dispatch(packet.list);
    case SocketRecive58::Skill:
    case SocketRecive58::Awakening: return inject<SkillSignalBus>().lottery.dispatch(packet.list);
    case SocketRecive58::Wheel: return inject<ShopSignalBus>().lotteryLg.dispatch(packet.list);
    }
}

void handle(const SocketRecive200& packet) {
    // The same list of a packet means partners or items depending on `del_type`, so the two must
    // not be confused: the numbers are removed from whichever model is chosen. Other values remove
    // nothing.
    switch (packet.del_type) {
    case SocketRecive200::Partners: return inject<PartnerModel>().remove(packet.list);
    case SocketRecive200::Items: return inject<ItemModel>().batch_delete(packet.list);
    }
}

void handle(const SocketRecive250& packet) {
    // The cases break instead of returning, because the log lines below are due for every code,
    // including one that has no case and shows the player nothing.
    switch (packet.code) {
    case SocketRecive250::Info:
        // This is how the server refuses a request, so whoever waits behind the veil waits in vain.
        NormalLoadingView::close.dispatch();
        // The popup gets the full text; only the log gets the shortened one.
        popups().info(packet.msg);
        break;
    case SocketRecive250::ItemGet: popups().item_get(packet.msg); break;
    case SocketRecive250::FormationTip: inject<ZhenfaSignalBus>().tips.dispatch(packet.msg); break;
    case SocketRecive250::Picture: popups().pic_window(packet.msg); break;
    }
    // A part of a long message, as a chat line shows it, so that a flood of them leaves the log small.
    const QString line = concat("server message:", packet.code, " ", shortened(packet.msg));
    Log::info(line);
    // The console gets the line only when the log is set to write debug output.
    if (Log::writes(Log::Level::Debug))
        Log::console(line);
}

// Looks up a board's kinds in the configuration: board 3 reads the row "f_3" and takes its first
// column as a list of numbers.
std::vector<int> leaderboardKinds(int board) {
    return config().getLeaderboard(concat("f_", board))[0].list().numbers();
}

/// Each packet is parsed to its end before anything is done with it.
void dispatch(const ZDSocketReciveBase& body) {
    // The value returned is void in every case, so a receiver that returned something would not
    // compile here. Two packets with the same TYPE would not compile either, being duplicate
    // labels. For example, type 17 is read as `SocketRecive17`, its `spVO` becomes a `PartnerVO`,
    // and `PartnerModel::recive` gets that.
    switch (body.type()) {
    case SocketRecive0::TYPE: return handle(body.as<SocketRecive0>());
    case SocketRecive1::TYPE: return handle(body.as<SocketRecive1>());
    case SocketRecive3::TYPE: return inject<SceneModel>().recive(make<SceneVO>(body.as<SocketRecive3>().ssVO));
    case SocketRecive8::TYPE: return inject<ItemModel>().recive(make<ItemVO>(body.as<SocketRecive8>().siVO));
    case SocketRecive14::TYPE:
        // Starts the playback for which the player may be waiting behind the veil. If the record
        // cannot be parsed this is never reached, and `parser` lifts the veil instead.
        return inject<CombatRecordSignalBus>().start_combat_record.dispatch(
            make<CombatRecordVO>(body.as<SocketRecive14>().record));
    case SocketRecive15::TYPE: return handle(body.as<SocketRecive15>());
    case SocketRecive17::TYPE: return inject<PartnerModel>().recive(make<PartnerVO>(body.as<SocketRecive17>().spVO));
    // Builds the same `ItemVO` as packet 8; only the packet's type decides between `recive` and
    // `recive_temp`.
    case SocketRecive18::TYPE: return inject<ItemModel>().recive_temp(make<ItemVO>(body.as<SocketRecive18>().siVO));
    case SocketRecive20::TYPE: return inject<PlayerModel>().recive(make<PlayerVO>(body.as<SocketRecive20>().spVO));
    case SocketRecive22::TYPE: return inject<ArenaModel>().recive(make<ArenaVO>(body.as<SocketRecive22>().scArVO));
    case SocketRecive23::TYPE:
        return inject<FormationModel>().recive(make<FormationVO>(body.as<SocketRecive23>().sfVO));
    case SocketRecive24::TYPE: return inject<MailModel>().recive(make<MailVO>(body.as<SocketRecive24>().smVO));
    case SocketRecive26::TYPE: return inject<FarmModel>().recive(make<FarmVO>(body.as<SocketRecive26>().sfVO));
    case SocketRecive27::TYPE:
        return inject<CommonViewSignalBus>().instancing_farming_data.dispatch(body.as<SocketRecive27>());
    case SocketRecive28::TYPE:
        return inject<PlunderModel>().receive_cd(make<PlunderShowVO>(body.as<SocketRecive28>().scVo));
    case SocketRecive29::TYPE:
        return inject<PlunderModel>().recevie_check(make<PlunderCheckVO>(body.as<SocketRecive29>().scVo));
    case SocketRecive32::TYPE: return inject<TargetSignalBus>().updata.dispatch(body.as<SocketRecive32>().targets);
    case SocketRecive33::TYPE:
        // Only the first entry of the list is passed on.
        return inject<SigninSignalBus>().backData.dispatch(body.as<SocketRecive33>().list.front());
    case SocketRecive34::TYPE: return inject<CampModel>().recive(body.as<SocketRecive34>().scVO);
    case SocketRecive35::TYPE: return handle(body.as<SocketRecive35>());
    case SocketRecive36::TYPE: return inject<VipSignalBus>().payGiftData.dispatch(body.as<SocketRecive36>().list);
    case SocketRecive37::TYPE:
        return inject<TreasuryModel>().recive(make<TreasuryVO>(body.as<SocketRecive37>().scTreVO));
    case SocketRecive38::TYPE: return inject<ShopSignalBus>().prize.dispatch(body.as<SocketRecive38>().num);
    case SocketRecive39::TYPE: return inject<ShopModel>().reciveOnOff(body.as<SocketRecive39>().vec);
    // Carries just the faction's name, so the player already in the model is amended without a new
    // `PlayerVO`.
    case SocketRecive40::TYPE: return inject<PlayerModel>().reciveFaction(body.as<SocketRecive40>().factionName);
    case SocketRecive41::TYPE: return inject<FactionSignalBus>().getData.dispatch(body.as<SocketRecive41>().faciton);
    case SocketRecive42::TYPE: return inject<FactionModel>().recive(make<FactionVO>(body.as<SocketRecive42>().sfVo));
    case SocketRecive44::TYPE:
        // Packets 44, 45 and 46 end in the same method of the mail model; the tab given here keeps
        // friend requests apart from enemies.
        return inject<MailModel>().recive_temp(body.as<SocketRecive44>().srVO, SocialTab::AddFriend);
    case SocketRecive45::TYPE: return handle(body.as<SocketRecive45>());
    case SocketRecive46::TYPE:
        return inject<MailModel>().recive_temp(body.as<SocketRecive46>().srVO, SocialTab::Enemies);
    case SocketRecive47::TYPE: return inject<GuideModel>().recive(body.as<SocketRecive47>().step);
    case SocketRecive48::TYPE: return handle(body.as<SocketRecive48>());
    case SocketRecive49::TYPE: return inject<FactionSignalBus>().combat.dispatch(body.as<SocketRecive49>().sfcVo);
    case SocketRecive50::TYPE: return inject<SetModel>().recive(body.as<SocketRecive50>());
    case SocketRecive53::TYPE:
        // The packet is prepared with a function before it is read, because its parsing depends on
        // the configuration: `leaderboardKinds` tells it the kinds of a board.
        return inject<CommonViewSignalBus>().leaderboard_data.dispatch(
            body.as(SocketRecive53{.kindsOf = leaderboardKinds}));
    case SocketRecive55::TYPE: return inject<HeavenSignalBus>().draw_result.dispatch(body.as<SocketRecive55>());
    case SocketRecive56::TYPE: return inject<HeavenSignalBus>().leaderboard_data.dispatch(body.as<SocketRecive56>());
    case SocketRecive58::TYPE: return handle(body.as<SocketRecive58>());
    case SocketRecive59::TYPE: return inject<InfernoSignalBus>().showButtons.dispatch(body.as<SocketRecive59>());
    case SocketRecive60::TYPE: return inject<InfernoSignalBus>().leaderboard_data.dispatch(body.as<SocketRecive60>());
    case SocketRecive61::TYPE: return inject<ShopSignalBus>().query.dispatch(body.as<SocketRecive61>());
    case SocketRecive62::TYPE: return inject<InfernoModel>().recive(body.as<SocketRecive62>().list);
    case SocketRecive64::TYPE: return inject<ShopSignalBus>().queryRefine.dispatch(body.as<SocketRecive64>().list);
    case SocketRecive65::TYPE: return inject<FactionSignalBus>().apply.dispatch(body.as<SocketRecive65>().facName);
    case SocketRecive66::TYPE: return inject<ShopSignalBus>().resultLG.dispatch(body.as<SocketRecive66>());
    case SocketRecive67::TYPE: return inject<ActivityModel>().recive(body.as<SocketRecive67>());
    case SocketRecive68::TYPE: return inject<ActivityModel>().reciveStore(body.as<SocketRecive68>());
    case SocketRecive200::TYPE: return handle(body.as<SocketRecive200>());
    case SocketRecive250::TYPE: return handle(body.as<SocketRecive250>());
    // The body of an unknown type is left unparsed. A new packet needs a case above, or it ends
    // here.
    default: Log::warn("wrong socket type:", body.type());
    }
}

} // namespace

void AppSocketParser::parser(const QByteArray& ba) {
    // Built outside the `try` because the handler below needs the type as well.
    const ZDSocketReciveBase body(ba);
    // Logged before the parsing, so that the type is on record even when the body turns out
    // malformed.
    ZDLogger::debug("recive socket package:", body.type());
    // Covers the receivers too, since they run within `dispatch`. Only `MalformedPacket` is
    // caught; other exceptions are not handled here.
    try {
        dispatch(body);
    } catch (const MalformedPacket& fault) {
        Log::warn("malformed socket package:", body.type(), " ", fault.what());
        // The playback that would have lifted the veil will never open.
        if (body.type() == SocketRecive14::TYPE)
            NormalLoadingView::close.dispatch();
    }
}

} // namespace kestu
