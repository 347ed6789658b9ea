#pragma once

#include "gameModule/views/common/AnswerHold.h"
#include "gameModule/views/faction/FactionTabs.h"

#include <array>

namespace kestu {

class MCButton;

/// The four guardian beasts, which members raise with offerings of silver and of beast souls.
class FactionViewGod : public FactionTabView<FactionViewGodSignalBus> {
public:
    FactionViewGod() : FactionTabView("factionGod") {}

    void currencyUpdata(std::int64_t gold, std::int64_t silver);

private:
    /// One kind of offering to one beast.
    struct Altar {
        void showLeft(std::int64_t left) const;

        Ref<MCButton> button;
        Ref<Clip> count;
    };

    void prepare() override;
    void showRecord() override;
    void showGrowth(const char* suffix, int exp);
    void offerSilver(int beast);
    void offerSoul(int beast);
    void offer(int beast, SocketSend40::Payment payment);

    std::vector<Altar> _silverAltars, _soulAltars;

    /// Each offering spends; the altars answer one by one.
    std::array<AnswerHold, 8> _offerings;
    std::int64_t _gold = 0;
    std::int64_t _silver = 0;
};

} // namespace kestu
