/*
 * Maps tutorial steps to their spoken clip and their text. Both lookups take a step's number and
 * answer an unlisted step with 0 or an empty string, which `GuideManage` passes on as no voice and
 * no words. Enumerators that share a number share the answer as well: each step numbered 100'000
 * gets the text and the clip of GUIDE_LEFT_1. For the same reason, `Texts` can keep just one entry
 * for such a number.
 */
#include "gameModule/views/guide/GuideConst.h"

#include <algorithm>
#include <map>

namespace kestu::GuideConst {
namespace {

/// What stands between square brackets is emphasised.
const std::map<int, const char*> Texts{
    {GUIDE_BATTLE_0, "小友，可算把你盼来了！欢迎来到[踏云西行]的世界。老朽是本方土地，这西行的头一程，就由我来引路。"},
    {GUIDE_GJ, "踏云西行是一款[挂机]游戏，不必时时守着，队伍也会自己降妖。请顺着手指，点一下你的[头像]。"},
    {GUIDE_INFO_2, "[队伍信息]里记着整支队伍的近况。"},
    {GUIDE_INFO_4, "开启[挂机加成]，打得更快，收获更多，修行自然事半功倍。这就试一试吧。"},
    {GUIDE_BATTLE_1, "山下妖气冲天，是[魔王的随从]在作乱。走，去会一会西行路上的第一个对手！"},
    {GUIDE_BATTLE_4, "旗开得胜，好身手！凡是打通的关卡都可以[挂机]，正在挂机的关卡会带上挂机的标记。"},
    {GUIDE_BATTLE_5, "挂机[永不停歇]。就算你下了线，队伍也照样替你赚取[战利品和经验]。"},
    {GUIDE_BATTLE_6, "自动战斗得来的物品，都收在[挂机行囊]里。请点击按钮，随我去瞧瞧。"},
    {GUIDE_BATTLE_8, "瞧见地图上的标记了吗？挂机关卡掉落的宝贝，会源源不断地装进[挂机行囊]。"},
    {GUIDE_BAG_ONE_1, "运气不错，得了一件[兵器]！先把它从挂机行囊[存仓]到包裹里，才能拿来用。"},
    {GUIDE_BAG_ONE_4, "行囊和包裹都有[负重上限]，装满了就再也收不进东西。记得常回来整理整理。"},
    {GUIDE_BAG_ONE_5, "好兵器可不能压箱底。到[装备]界面，把它佩戴起来吧。"},
    {GUIDE_EQUIP_1, "哪个部位泛着[绿光]，就说明包裹里有合用的装备。"},
    {GUIDE_EQUIP_4,
     "装备由高到低分为<font color='#ff2020'>红</font>、<font color='#ff761b'>橙</font>、"
     "<font color='#ff53e5'>紫</font>、<font color='#fff222'>黄</font>、<font color='#33d8ff'>蓝</font>、"
     "<font color='#0ded22'>绿</font>、<font color='#ffffff'>白</font>七种品质。"
     "等级相同时，品质越高，战斗力越强。"},
    {GUIDE_BATTLE_TWO_2, "队伍又强了几分！不过独木难支，最多可以有[五位伙伴]一同上阵。去见见他们吧。"},
    {GUIDE_PARTNER_1,
     "伙伴分五种职业：[战狂]皮糙肉厚，[斗将]勇猛善攻，[仙灵]精通法术，[尊者]护佑同伴，[精灵]身手敏捷。"},
    {GUIDE_PARTNER_2, "光有好装备还不够，伙伴自身的[等级]也得跟上。"},
    {GUIDE_PARTNER_4, "选定一位伙伴，让他[吞噬]用不上的伙伴或魂魄，就能提升等级。"},
    {GUIDE_PARTNER_7, "修为大涨！不过要记住，被吞噬的伙伴和魂魄会[永远消失]，下手之前可得看仔细。"},
    {GUIDE_JY_1, "[精英关卡]开启了！那里挂机的经验和掉落更多，只是[席位有限]，妖怪也凶得很。先把队伍练强些再来。"},
    {GUIDE_SOUL_00, "一路上收来的[魂魄]，既可以给伙伴吞噬，也可以[重铸]成新的伙伴。"},
    {GUIDE_SOUL_3, "魂魄集齐，重铸功成！快给这位[新伙伴]在队伍里安排个位置吧。"},
    {GUIDE_ZHENFA_ADD_1, "新伙伴已经上阵。排兵布阵大有学问，且听老朽说说各个[站位]。"},
    {GUIDE_ZHENFA_ADD_2, "[1号位]虽在前排，受到的伤害却较少，适合[攻击最高]的伙伴。"},
    {GUIDE_ZHENFA_ADD_4, "[2号位和3号位]顶在前排，受到的伤害最多，适合[防御高]的伙伴。"},
    {GUIDE_ZHENFA_ADD_6, "[4号位和5号位]身处后排，受到的伤害最少，适合[攻高防低]的伙伴。"},
    {GUIDE_ZHENFA_2, "集齐金、木、水、火、土[五行灵珠]，便能参悟[阵法]。来学第一个吧。"},
    {GUIDE_ZHENFA_6, "阵法已经学会并启用了。阵中[每个位置]各有加成，不妨调换站位，多试几种。"},
    {GUIDE_ZHENFA_9, "阵法依五行[相克]：金克木，木克土，土克水，水克火，火克金。"},
    {GUIDE_ZHENFA_10, "谁克制谁，开战时一看便知。带上[新伙伴]和[新阵法]，去试试身手吧！"},
    {GUIDE_BATTLE_FOUR_2, "果然势如破竹！前路的妖怪更难对付，该学学怎样[强化装备]了。"},
    {GUIDE_QIAN_2, "强化要花费[银两和材料]。装备品质越高、强化次数越多，花费也越大。"},
    {GUIDE_QIAN_3, "品质越高的装备，能强化的[次数]越多。若对结果不满意，还可以[回退]之后重新强化。"},
    {GUIDE_TEXT_0, "每天[签到]都有奖励可领，今天的这一份可别落下。"},
    {GUIDE_LEFT_0, "点开屏幕最左边的[挂机]按钮，就能查看一段时间里的[挂机统计]。"},
    {GUIDE_LEFT_1, "送君千里，终须一别。往后的路就靠你自己了，[一路保重]！"},
    {GUIDE_INFO_0, "主要的本事都教给你了。再点一下[头像]，看看有哪些挂机的帮手。"},
};

/// In the order of their clips, from 1.
constexpr int VoicedSteps[] = {GUIDE_BATTLE_0,      GUIDE_BATTLE_4,  GUIDE_BATTLE_5, GUIDE_BAG_ONE_4, GUIDE_EQUIP_4,
                               GUIDE_PARTNER_1,     GUIDE_PARTNER_7, GUIDE_SOUL_3,   GUIDE_ZHENFA_2,  GUIDE_ZHENFA_9,
                               GUIDE_BATTLE_FOUR_2, GUIDE_QIAN_3,    GUIDE_LEFT_1,   GUIDE_BATTLE_8};

} // namespace

// The clip's number is the step's place in `VoicedSteps` plus one: GUIDE_BATTLE_4 stands second
// and gives 2, GUIDE_BATTLE_8 stands last and gives 14. A newly voiced step therefore belongs at
// the end of the array, as one put in between would shift the clips of those after it.
int guideMousicArr(int step) {
    const int* voiced = std::ranges::find(VoicedSteps, step);
    return voiced == std::end(VoicedSteps) ? 0 : static_cast<int>(voiced - VoicedSteps) + 1;
}

QString guideArr(int step) {
    const auto text = Texts.find(step);
    // Steps that merely point at a control have no entry, and neither do unknown numbers.
    if (text == Texts.end())
        return {};
    // Turns [头像] into <font color='#00DB00'>头像</font>. The two replacements know nothing of each
    // other, so brackets must be paired in the text, and a literal bracket can't be shown. Font
    // tags already in a text, as in GUIDE_EQUIP_4, pass through unchanged.
    return QString(text->second).replace("[", "<font color='#00DB00'>").replace("]", "</font>");
}

} // namespace kestu::GuideConst
