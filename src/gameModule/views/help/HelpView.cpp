/*
 * Shows one help topic as scrollable text beside a list of ten, five of them in view. `prepare`
 * sets up the text area and the list, then shows the opening topic. Arrows and drags both end in
 * `scrollListTo`, which keeps the position within range and decides which arrows are visible.
 * `_firstTopic` is the index of the topic at the top of the list.
 */
#include "gameModule/views/help/HelpView.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "commonModule/services/OperateSoundPlay.h"
#include "gameModule/views/common/Dragging.h"
#include "gameModule/views/common/TabRow.h"
#include "platform/Numbers.h"
#include "utils/GameUtils.h"

namespace kestu {
namespace {

struct Topic {
    QString key;
    const char* choice;
};

const std::array<Topic, 10> Topics{{{"wp", "btn_item"},
                                    {"fb", "btn_instance"},
                                    {"ld", "btn_plunder"},
                                    {"hb", "btn_partner"},
                                    {"zb", "btn_equip"},
                                    {"dz", "btn_strengthen"},
                                    {"jn", "btn_skill"},
                                    {"zf", "btn_zhenfa"},
                                    {"cw", "btn_pet"},
                                    {"zy", "btn_arena"}}};

constexpr int TopicsInView = 5;
// Ten topics less the five in view; it has to change with either number.
constexpr int LastFirstTopic = 5;
constexpr double TopicPitch = 90;

constexpr double TextWindow = 432;
constexpr int LineHeight = 25;
constexpr int HeadingExtra = 8;

} // namespace

HelpView::HelpView(QString key) : ZDBaseView(AssetPathHelper::uiPath("help")), _openingKey(std::move(key)) {}

void HelpView::prepare() {
    GameUtils::centerIt(*this);
    addButton(this, _ui->clip("btn_close"), [this] {
        playSound(Sound::Close);
        signals.closeView.dispatch();
    });
    const Ref<Node> text = _ui->node("txt_explain");
    // Must exist before `showTopic` runs, since that scrolls it back to the top.
    _explanation = own<ScrollArea>(text, text, TextWindow);
    prepareList();
    showTopic(_openingKey);
}

void HelpView::prepareList() {
    _list = _ui->clip("btn_MC/btn_List");
    std::vector<Ref<Clip>> choices;
    for (const Topic& topic : Topics)
        choices.push_back(_list->clip(topic.choice));
    const auto topics = own<TabRow>(choices, Callback<int>{this, [this](int index) { showTopic(Topics[index].key); }});

    // The opening topic is placed last in view where possible: index 8 gives 8 + 1 - 5 = 4, so
    // topics 4 to 8 show. Lower results than 0 are clamped to the top. A key outside the list
    // selects -1, yet `prepare` still shows its text.
    const auto opening = std::ranges::find(Topics, _openingKey, &Topic::key);
    topics->select(opening == Topics.end() ? -1 : static_cast<int>(opening - Topics.begin()));
    scrollListTo(topics->selected() + 1 - TopicsInView);

    for (const int step : {-1, 1}) {
        addButton(this, _ui->clip(step < 0 ? "btn_MC/btn_up" : "btn_MC/btn_down"), [this, step] {
            playSound(Sound::Click);
            scrollListTo(_firstTopic + step);
        });
    }
    const auto drag = own<DragGesture>(_ui->node("btn_MC"), Axis::Vertical);
    // `_firstTopic` stays fixed during the drag, so the distance counts from where the list last
    // rested. The list may pass its ends here; the release brings it back.
    drag->moved.add({this, [this](double distance) { _list->setY(distance - _firstTopic * TopicPitch); }});
    drag->released.add({this, &HelpView::snapList});
}

void HelpView::showTopic(const QString& key) {
    playSound(Sound::Click);
    const Row topic = config().getHelp(key);
    const QString markup = topic["gl"].text();
    _ui->text("txt_name")->setText(topic["bt"]);
    _ui->node("zfMC")->setVisible(key == "zf");

    const Ref<TextField> text = _ui->text("txt_explain");
    text->setHtml(markup);
    // The text must be set first, as its line count is read here. Twenty lines with three "<b>"
    // tags give 20 * 25 + 3 * 8 = 524.
    text->setHeight(text->numLines() * LineHeight + static_cast<int>(markup.count("<b>")) * HeadingExtra);
    _explanation->scrollTo(0);
}

void HelpView::scrollListTo(int firstTopic) {
    _firstTopic = std::clamp(firstTopic, 0, LastFirstTopic);
    _list->setY(-_firstTopic * TopicPitch);
    _ui->node("btn_MC/btn_up")->setVisible(_firstTopic > 0);
    _ui->node("btn_MC/btn_down")->setVisible(_firstTopic < LastFirstTopic);
}

void HelpView::snapList() {
    playSound(Sound::SwitchPage);
    // Rests on the nearest topic: dragged to -310, the list gives 3.44, hence topic 3 and a
    // position of -270.
    scrollListTo(cut(std::round(-_list->y() / TopicPitch)));
}

} // namespace kestu
