/*
 * Proposes random team names and checks those that players type. A proposal joins one word from
 * each of three lists, while restrictInput limits what the field accepts and objection judges the
 * result.
 */
#include "utils/TeamName.h"

#include "commonModule/models/ConfigModel.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/display/TextField.h"

namespace kestu::TeamName {
namespace {

// A proposal can just reach this limit: the places have at most three characters, the epithets two
// and the groups one. A longer word in a list could yield names that objection refuses.
constexpr int LongestName = 6;

// A proposed name is one word of each list.
constexpr const char* Places = "混沌 西天 东海 九天 昆仑 蓬莱 普陀 五龙山 九宫山 夹龙山 玉泉山 花果山 "
                               "乾元山 太华山 二仙山 崆峒山 九仙山 金庭山 青峰山 终南山 灵鹫山 灵台 "
                               "方寸山 南极 北极 北斗 中央 北方 南海 西海 北海 南方 东方 西方 东岳 南岳 "
                               "中岳 北岳 西岳 天枢 天璇 天玑 天权 玉衡 开阳 摇光 天府 天相 天梁 天同 天机 "
                               "亢金 女土 房日 心月 尾火 箕水 斗木 牛金 氐土 虚日 危月 室火 壁水 奎木 娄金 "
                               "胃土 昴日 毕月 觜火 参水 井木 鬼金 柳土 星日 张月 轸水 翼火 紫微 玉清 神霄 "
                               "东极 南华 茅山 须弥山 峨眉山 五台山 秘魔岩 淸凉洞 摩耳崖 金雫岭 乾坤 "
                               "毒龙山 千毒沼 太阴 太阳 紫阳洞 玉柱洞 元觉洞 玉屋洞 桃源洞 元阳洞 云霄洞 "
                               "金光洞 金霞洞 飞云洞 落伽洞 白鹤洞 流沙河 轩辕 炎黄 盘丝洞";
// The pieces of the literal are joined and then split at single spaces, so each piece but the last
// must end in one space. A missing space would fuse two words, and a doubled one would add an
// empty word.
constexpr const char* Epithets = "路过 降妖 酱油 混世 风云 天雷 地火 斗战 伏魔 修仙 求佛 平天 覆海 齐天 移山 "
                                 "驱神 浑天 通风 霹雳 天罡 地煞 天杀 青华 玄武 玄灵 救苦 救难 消灾 戮魂 开天 "
                                 "劈地 混元 定风 定海 斩仙 落魂 诛仙 镇妖 聚仙 八卦 五行 风尘 逍遥 遮天 蔽日 "
                                 "梦幻 观光 轮回 勾魂 通天 惊天 动地 捣乱 咆哮 二货 辉煌 无耻 磨叽 苦修 通风 "
                                 "驱神 降龙 伏虎 修行 修真 西行 嗜战 逆战 无为 阴阳";
constexpr const char* Groups = "队 组 族 团 派 宗";

QString anyWordOf(const QString& list) {
    const QStringList words = list.split(' ');
    return words[Random::below(sizeOf(words))];
}

} // namespace

QString roll() {
    QString name;
    for (const char* list : {Places, Epithets, Groups})
        name += anyWordOf(list);
    return name;
}

void restrictInput(TextField& input) {
    input.inputRules().maxChars = 20;
    // The leading ^ makes this a list of forbidden characters, the space and the tab among them.
    input.inputRules().restrict = "^ \t@#!$%&";
}

QString objection(const QString& name) {
    // An empty result means that the name is accepted.
    if (name.size() > LongestName)
        return config().getLang("TEAM_NAME_LONG");
    return name.isEmpty() ? config().getLang("TEAM_NAME_NULL") : QString();
}

} // namespace kestu::TeamName
