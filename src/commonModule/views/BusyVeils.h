#pragma once

#include "platform/display/Clip.h"

namespace kestu {

/// Dims the screen and takes every press while the client waits. Opening does not count: one close undoes any number
/// of opens.
class BusyVeil : public Container {
protected:
    BusyVeil(Ref<Clip> animation, Signal<>& open, Signal<>& close);

private:
    void setOpen(bool open);

    Ref<Clip> _ui;
};

/// The wait for a reply of the server or the portal.
class NormalLoadingView : public BusyVeil {
public:
    explicit NormalLoadingView(Ref<Clip> animation = nullptr) : BusyVeil(std::move(animation), open, close) {}

    static inline Signal<> open;
    static inline Signal<> close;
};

/// The wait for a fight's sheets and sounds.
class CombatLoadingView : public BusyVeil {
public:
    explicit CombatLoadingView(Ref<Clip> animation = nullptr) : BusyVeil(std::move(animation), open, close) {}

    static inline Signal<> open;
    static inline Signal<> close;
};

} // namespace kestu
