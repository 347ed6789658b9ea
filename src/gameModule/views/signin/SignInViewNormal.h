#pragma once

#include "gameModule/views/common/AnswerHold.h"
#include "gameModule/views/common/ItemCell.h"
#include "gameModule/views/signin/SignInViewSignalBus.h"

#include <optional>

namespace kestu {

class MCButton;

/// The five rows of gifts. They show the state as it was when their tab was opened.
class SignInViewNormal : public Object {
public:
    SignInViewNormal(Ref<Clip> panel, SignInViewSignalBus& signals);

    void loadNormalView(SignInTab tab, const SocketSigninVO& state);
    void showGuide(int step);

private:
    AnswerHold _presses;

    struct Slot {
        Ref<Clip> view;
        ItemCell cell;
    };

    struct GiftRow {
        Ref<Clip> view;
        Ref<MCButton> button;
        std::vector<Slot> slots;
    };

    static void showContents(const GiftRow& row, int gift);
    void getGift(int row);

    Ref<Clip> _panel;
    SignInViewSignalBus& _signals;
    std::vector<GiftRow> _rows;
    std::optional<SignInTab> _tab;
};

} // namespace kestu
