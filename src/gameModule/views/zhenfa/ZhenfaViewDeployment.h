#pragma once

#include "gameModule/views/common/Figures.h"
#include "gameModule/views/guide/GuideConst.h"
#include "gameModule/views/zhenfa/ZhenfaViewSignalBus.h"
#include "platform/display/Clip.h"

namespace kestu {

class PictureSlot;

/// The five positions with the partners on them, who can be dragged from one to another, and the formation in use.
class ZhenfaViewDeployment : public Object {
public:
    /// With an `openParId` other than 0 nothing is dragged, and a position's button puts that partner there.
    ZhenfaViewDeployment(Ref<Clip> view, ZhenfaViewSignalBus& signals, int openParId);

    void pointAtSecondPosition(int avatar);
    void showGuide(int step);

private:
    struct Seat {
        Ref<Clip> holder;
        Ref<PartnerVO> partner;
        Lease<UIRole> figure;
    };

    void init() override;
    void addButtons();
    void close();
    void openExchange();
    void choosePosition(int position);

    void showFormation(const FormationMap& formations);
    void showPartners(const PartnerMap& partners);
    void showSeat(int position);

    void press(const PointerEvent& event);
    void beginDrag();
    void release(const PointerEvent& event);

    void pointOutPositions(int step, int first, std::optional<int> second = {});
    void showDrag(int step, GuideConst::Direction hand, int back, Point backOffset, int front);

    Seat& seat(int position) { return _seats.at(position - 1); }

    /// 0 for what lies in no position.
    int positionOf(const Node* target) const;

    Ref<Clip> _view;
    ZhenfaViewSignalBus& _signals;
    const int _openParId;
    Ref<PictureSlot> _icon;
    std::array<Seat, Formation::Positions> _seats;

    /// The press under way: its listeners, its position, and the partner who stood there, if any.
    Scope _press;
    int _clickId = 0;
    Ref<PartnerVO> _pressed;
    Lease<UIRole> _drag;
};

} // namespace kestu
