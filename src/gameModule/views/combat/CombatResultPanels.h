#pragma once

#include "gameModule/views/combat/CombatVerdict.h"
#include "platform/display/Clip.h"

namespace kestu {

/// What the result panels share: a close button, and the texts, stamp and row of rewards that several of them show.
class CombatResultPanel : public Object {
public:
    CombatResultPanel(Ref<Clip> ui, CombatRecordViewSignalBus& signals);

    void show(const CombatOutcome& outcome, const CombatVerdict& verdict);
    void hide();

    /// Plays what follows the panel's arrival.
    virtual void zoomedIn() {}

protected:
    virtual void fill(const CombatOutcome&, const CombatVerdict&) {}
    virtual void close() { _signals.close.dispatch(); }

    void setText(const char* field, const QString& text);
    void fillSides(const CombatOutcome& outcome, bool withGuilds = false);
    void fillGains(int exp, int money);
    void fillArena(const CombatOutcome& outcome, const CombatVerdict& verdict);
    void fillPlunder(const CombatOutcome& outcome);

    /// The icons have no size until they are revealed.
    void fillRewards(const std::vector<Ref<ItemVO>>& items);
    void revealRewards();

    /// Any rewards are revealed when it has landed.
    void stamp();
    void offerReplay();

    Ref<Clip> _ui;
    CombatRecordViewSignalBus& _signals;
    std::vector<Ref<Node>> _icons;
};

/// A plunder won.
class Victory0 : public CombatResultPanel {
public:
    using CombatResultPanel::CombatResultPanel;
    void zoomedIn() override { revealRewards(); }

private:
    void fill(const CombatOutcome& outcome, const CombatVerdict&) override { fillPlunder(outcome); }
};

/// A fight won on the heaven ladder or in the guild dungeon, from which the player can go straight on to the next.
class Victory1 : public CombatResultPanel {
public:
    Victory1(Ref<Clip> ui, CombatRecordViewSignalBus& signals);
    void zoomedIn() override { stamp(); }

private:
    void fill(const CombatOutcome& outcome, const CombatVerdict&) override;

    bool _isHeaven = false;
};

/// A stage won. The tutorial, which hides during its fights, takes up again here.
class Victory2 : public CombatResultPanel {
public:
    using CombatResultPanel::CombatResultPanel;
    void zoomedIn() override;

private:
    void fill(const CombatOutcome& outcome, const CombatVerdict&) override;
    void close() override;
};

/// An arena fight won or watched.
class Victory3 : public CombatResultPanel {
public:
    using CombatResultPanel::CombatResultPanel;
    void zoomedIn() override { stamp(); }

private:
    void fill(const CombatOutcome& outcome, const CombatVerdict& verdict) override { fillArena(outcome, verdict); }
};

/// A fight of the guild war won or watched.
class Victory4 : public CombatResultPanel {
public:
    using CombatResultPanel::CombatResultPanel;
    void zoomedIn() override { stamp(); }

private:
    void fill(const CombatOutcome& outcome, const CombatVerdict& verdict) override;
};

/// A hang-up seat won, or any other fight without gains.
class Victory5 : public CombatResultPanel {
public:
    using CombatResultPanel::CombatResultPanel;
    void zoomedIn() override { stamp(); }

private:
    void fill(const CombatOutcome& outcome, const CombatVerdict& verdict) override;
};

/// Five shortcuts to the screens on which a team grows stronger.
class CombatGrow : public Object {
public:
    CombatGrow(const Ref<Clip>& ui, CombatRecordViewSignalBus& signals);
};

/// A plunder lost.
class Defeat0 : public CombatResultPanel {
public:
    using CombatResultPanel::CombatResultPanel;
    void zoomedIn() override;

private:
    void fill(const CombatOutcome& outcome, const CombatVerdict&) override { fillPlunder(outcome); }
};

/// A stage lost.
class Defeat1 : public CombatResultPanel {
public:
    Defeat1(Ref<Clip> ui, CombatRecordViewSignalBus& signals);
};

/// A fight lost for a hang-up seat, on the ladder or in the guild dungeon.
class Defeat2 : public Defeat1 {
public:
    Defeat2(Ref<Clip> ui, CombatRecordViewSignalBus& signals) : Defeat1(std::move(ui), signals) { offerReplay(); }
};

/// An arena fight lost.
class Defeat3 : public CombatResultPanel {
public:
    Defeat3(Ref<Clip> ui, CombatRecordViewSignalBus& signals);
    void zoomedIn() override { stamp(); }

private:
    void fill(const CombatOutcome& outcome, const CombatVerdict& verdict) override { fillArena(outcome, verdict); }
};

/// A fight of the guild war lost. The record's gains are the winner's.
class Defeat4 : public CombatResultPanel {
public:
    Defeat4(Ref<Clip> ui, CombatRecordViewSignalBus& signals);
    void zoomedIn() override { stamp(); }

private:
    void fill(const CombatOutcome& outcome, const CombatVerdict& verdict) override;
};

} // namespace kestu
