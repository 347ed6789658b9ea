/*
 * Turns taps on two sets of tabs into one choice of board. A headline's tap names the headline and
 * its first section; the headlines light up or go dark, then the section column is relabelled and
 * announces the section. On that announcement the section tabs light up, and the active headline
 * adds its own type and sends both out. A tap on a section enters at the announcement. The tabs
 * know of each other only through the shared signals.
 */
#include "gameModule/views/leaderboard/LeaderboardTabs.h"

#include "commonModule/models/ConfigModel.h"
#include "gameModule/views/common/Dragging.h"
#include "platform/display/TextField.h"

namespace kestu {
namespace {

constexpr Color InactiveColor = 0xFFFFFF;
constexpr Color ActiveColor = 0xFFFCB5;
constexpr int FirstSection = 1;

/// A caption on one of two grounds. A tap on it counts only while it is not active.
class LeaderboardTab : public Container {
public:
    void set_name(const QString& caption) { _caption->setText(caption); }

protected:
    // The ground and the caption are built from the inactive image, so the images must stay
    // declared above them. The ground is added first to lie beneath the caption.
    LeaderboardTab(Image inactive, Image active, int fontSize)
        : _inactive(std::move(inactive)), _active(std::move(active)), _ground(add<Bitmap>(_inactive)),
          _caption(add<TextField>(
              TextStyle{.size = fontSize, .color = InactiveColor, .align = Align::Center, .middle = true},
              Size{_inactive.width(), _inactive.height()})) {
        setHandCursor(true);
        click.add({this, [this] {
                       if (!_isActive)
                           choose();
                   }});
    }

    virtual void choose() = 0;

    bool isActive() const { return _isActive; }

    // Changes only the tab's state and looks and sends nothing, so signal handlers can call it
    // without starting another choice.
    void setActive(bool active) {
        _isActive = active;
        _ground->setImage(active ? _active : _inactive);
        _caption->setColor(active ? ActiveColor : InactiveColor);
    }

private:
    Image _inactive;
    Image _active;
    Ref<Bitmap> _ground;
    Ref<TextField> _caption;
    bool _isActive = false;
};

/// A headline's tab. The active one names the board whenever a section is chosen.
class LeaderboardHeadline : public LeaderboardTab {
public:
    LeaderboardHeadline(const Cell& entry, LeaderboardViewSignals& signals, const LeaderboardDynamicResources& art)
        : LeaderboardTab(art.headline_unactivated, art.headline_activated, 24), _signals(signals),
          _type(entry.fields()[1].number()) {
        // An entry's first field is the caption, and its second the type that is sent.
        set_name(entry.fields()[0].text());
        signals.headline_choose.add({this, [this](int headline, int) { setActive(headline == _type); }});
        // Every headline hears of the section, but only the active one answers, so that the board
        // is asked for once.
        signals.section_heading_choose.add({this, [this](int section) {
                                                if (isActive())
                                                    _signals.type_choose.dispatch(_type, section);
                                            }});
    }

private:
    // A tap starts at the first section, while the view may open the screen on another one.
    void choose() override { _signals.headline_choose.dispatch(_type, FirstSection); }

    LeaderboardViewSignals& _signals;
    int _type;
};

/// A section's tab.
class LeaderboardSectionHeading : public LeaderboardTab {
public:
    LeaderboardSectionHeading(int section, LeaderboardViewSignals& signals, const LeaderboardDynamicResources& art)
        : LeaderboardTab(art.section_heading_unactivated, art.section_heading_activated, 20), _signals(signals),
          _section(section) {
        signals.section_heading_choose.add({this, [this](int chosen) { setActive(chosen == _section); }});
    }

private:
    void choose() override { _signals.section_heading_choose.dispatch(_section); }

    LeaderboardViewSignals& _signals;
    int _section;
};

} // namespace

LeaderboardHeadlineLayer::LeaderboardHeadlineLayer(const Ref<Clip>& ui, LeaderboardViewSignals& signals,
                                                   const LeaderboardDynamicResources& art) {
    const Row headlines = config().getLeaderboard("headline");
    const Image& ground = art.headline_activated;
    for (int position = 0; position < headlines.size(); ++position) {
        // Spreads the tabs evenly about the origin: three tabs of width 100 start at -150, -50 and
        // 50. Dividing by 2.0 keeps the half that an odd count needs.
        ui->add<LeaderboardHeadline>(headlines[position], signals, art)
            ->setPosition((position - headlines.size() / 2.0) * ground.width(), -ground.height() / 2);
    }
}

LeaderboardSectionHeadingLayer::LeaderboardSectionHeadingLayer(Ref<Clip> ui, LeaderboardViewSignals& signals,
                                                               const LeaderboardDynamicResources& art)
    : _ui(std::move(ui)), _signals(signals), _art(art), _list(make<Container>()) {
    constexpr double Slop = 10;
    const Ref<Node> window = _ui->node("mask");
    _ui->addChildAt(_list, 0);
    _list->setMask(window);
    _scroll = own<ScrollArea>(_list, _list, window->height(), Axis::Vertical, Slop);
    _scroll->scrolled.add({this, &LeaderboardSectionHeadingLayer::showArrows});
    signals.headline_choose.add({this, &LeaderboardSectionHeadingLayer::showSections});
}

// Relabels the column for the headline. A tab keeps its section number for life, as that follows
// from its position, so it can serve other headlines under a new name. Tabs beyond the new count
// are dropped.
void LeaderboardSectionHeadingLayer::showSections(int headline, int section) {
    const Row sections = config().getLeaderboard(headline);
    _list->disposeChildren(sections.size());
    for (int position = 0; position < sections.size(); ++position) {
        auto tab = std::static_pointer_cast<LeaderboardSectionHeading>(_list->getChildAt(position));
        if (!tab) {
            // The tab at position 2 stands for section 3.
            tab = _list->add<LeaderboardSectionHeading>(FirstSection + position, _signals, _art);
            tab->setY(position * _art.section_heading_activated.height());
        }
        tab->set_name(sections[position].fields()[0].text());
    }
    _scroll->scrollTo(0);
    // Must follow the loop: a tab made there lights up only if it hears this signal.
    _signals.section_heading_choose.dispatch(section);
}

// An arrow shows while there is something left to scroll to on its side. If the largest offset is
// 0, both stay hidden.
void LeaderboardSectionHeadingLayer::showArrows() {
    _ui->node("up")->setVisible(_scroll->offset() > 0);
    _ui->node("down")->setVisible(_scroll->offset() < _scroll->maxOffset());
}

} // namespace kestu
