#pragma once

#include "gameModule/views/common/ScreenMediator.h"

namespace kestu {

class PictureSlot;

/// What the player card asks for.
struct AvatarViewSignalBus {
    Signal<> clcikAvatar;
};

/// The player card: who is playing, and what the team holds.
class AvatarView : public ZDBaseView {
public:
    AvatarView();

    void setData(const QString& name, int ava);
    void set_recharge(int recharge);
    void set_combat(int combat);
    void set_currency(int money, std::int64_t gold);

    /// The bar only moves forwards: to reach an earlier place it fills up and starts again.
    void set_exp(int exp);

    void showGuide(int step);

    AvatarViewSignalBus signals;

private:
    void prepare() override;
    void showArrivedPicture();
    void moveBar();
    void clickAvatar();

    Ref<PictureSlot> _ava;
    Ref<Clip> _exp;
    int _curPointer = 1;
    int _guideStep = -1;
};

/// Keeps the player card current.
class AvatarViewMediator : public ScreenMediator<AvatarView> {
    void viewPerpared() override;
    void showPlayer();
    void showExp();
    void showCurrency();
};

} // namespace kestu
