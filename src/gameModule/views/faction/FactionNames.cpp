/*
 * Makes up a guild name by joining one random word from each of three lists, in a fixed order.
 */
#include "gameModule/views/faction/FactionNames.h"

#include "platform/Numbers.h"
#include "platform/Random.h"

#include <QStringList>

namespace kestu {
namespace {

// Words are parted by single spaces. The literals are joined as they stand, so each line but the
// last needs its closing space, or two words would fuse; a doubled space would add an empty word.
constexpr const char* FirstWords = "青云 紫霄 太虚 玄天 昆仑 蓬莱 瑶池 九华 赤霞 碧落 苍穹 星河 流光 飞雪 惊雷 "
                                   "长风 明月 丹阳 沧海 云梦 天罡 无极 太乙 混元 洪荒 菩提 灵台 琼华 金乌 玉京 "
                                   "北冥 南离 东华 西极 扶摇 凌波 烟霞 松涛 竹影 桃源 龙吟 虎啸 凤鸣 鹤舞 麒麟 "
                                   "鲲鹏 乾坤 逍遥 问天";

constexpr const char* SecondWords = "御剑 伏魔 降妖 问道 寻仙 炼心 悟真 归元 聚义 同心 凌云 揽月 摘星 逐日 追风 "
                                    "踏浪 听雨 观潮 枕霞 眠云 藏锋 试剑 神兵 百战 破军 镇岳 定海 擎天 开山 移星 "
                                    "长生 不老 忘忧 清心 妙法 莲华 金刚 罗汉 般若 自在 锦绣 如意 吉祥 太平 英雄 "
                                    "豪侠 风云 烈火 寒冰 奔雷 万象 千机 七宝 五行 三才 两仪 八荒 六合 九转 十方";

constexpr const char* Endings = "宗 派 门 教 盟 会 帮 堂 阁 楼 殿 宫 府 院 轩 斋 居 庄 寨 堡 城 关 谷 峰 "
                                "崖 岭 山 岛 洞 涧 潭 湖 海 林 苑 观 寺 庵 坛 台 社 营 山庄 书院 洞天 世家 道场";

QString oneOf(const QString& words) {
    const QStringList list = words.split(' ');
    return list[Random::below(sizeOf(list))];
}

} // namespace

QString randomFactionName() {
    // 青云, 御剑 and 宗 give 青云御剑宗, five characters; with 山庄 as the ending it has six.
    QString name;
    for (const char* words : {FirstWords, SecondWords, Endings})
        name += oneOf(words);
    return name;
}

} // namespace kestu
