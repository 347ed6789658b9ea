#pragma once

#include "core/ZDBaseView.h"
#include "gameModule/views/common/ObjectPool.h"
#include "platform/mvc/Mediator.h"

#include <array>

namespace kestu {

/// Where a newcomer picks the first partner from a carousel. The one in front is introduced, speaks and shows off.
class ChoosePartnerView : public ZDBaseView {
public:
    /// The starters' templates, in the order of the carousel and of the information's frames.
    static constexpr std::array partnerNum{405000002, 405000001, 405000003, 405000005, 405000004};

    ChoosePartnerView();

private:
    static constexpr int Starters = partnerNum.size();

    enum Direction { Left = -1, Right = 1 };

    /// A place on the carousel. Slot 0 is the front.
    struct Slot {
        Point position;
        double scaleX = 1;
        double scaleY = 1;
    };

    void prepare() override;
    void addStarter(int index);
    Ref<Clip> standOf(int starter) const;

    void endSwipe(const PointerEvent& release);
    void turn(Direction direction);
    void arrive();
    void enableButtons(bool enabled);
    void sortByDepth();

    void introduce();
    void demonstrate();
    void idle();

    Ref<Clip> _carousel;
    std::array<Slot, Starters> _slots;
    std::array<Lease<FrontUIRole>, Starters> _figures;
    Point _nameStart;
    Point _introductionStart;
    std::optional<int> _swipeStart;
    int _now_num = 0;
};

class ChoosePartnerViewMediator : public Mediator<ChoosePartnerView> {
    void initialize() override;
    void sendChoice(int tpl);
};

} // namespace kestu
