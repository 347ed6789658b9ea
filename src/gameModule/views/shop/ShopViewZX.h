#pragma once

#include "gameModule/views/common/AnswerHold.h"
#include "gameModule/views/common/Figures.h"
#include "gameModule/views/shop/ShopViewSignalBus.h"
#include "platform/EventLoop.h"

namespace kestu {

class RecruitResults;
struct SocketRecive61;

/// Recruiting: two pools, each with its tokens, its guarantee and the wait for its free draw.
class ShopViewZX : public Object {
public:
    ShopViewZX(Ref<Clip> view, ShopViewSignalBus& signals);

    void setVisible(bool shown);
    void updateZX(std::int64_t tokens1, std::int64_t tokens2);
    void queryResult(const SocketRecive61& pools);

    /// Shows what a draw gave: character templates, or those of the partners' cards.
    void result(const std::vector<int>& list);
    void showGuide(int step);

private:
    /// Each draw spends.
    AnswerHold _presses;

    struct FreeDraw {
        /// A server time.
        int after = 0;
        bool ready = false;
    };

    void showHosts();
    void showCountdowns();
    void drawHero();

    Ref<Clip> _view;
    ShopViewSignalBus& _signals;
    Ref<RecruitResults> _results;
    std::vector<Lease<FrontUIRole>> _hosts;
    std::array<FreeDraw, 2> _free;
    Timer _clock;
    bool _guided = false;
};

} // namespace kestu
