#pragma once

#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace kestu {

/// The base of every screen: it loads its layout, adds it as a child and then builds itself in `prepare`. The view
/// takes the layout's name. Its mediator exists before `prepare` runs, since a layout never arrives at once.
///
/// A layout that cannot be loaded, or that lacks a child which `prepare` asks for, is logged as a load error, and the
/// screen takes itself out, its mediator with it, so that the player is left where the screen was opened.
class ZDBaseView : public Container {
public:
    bool isPrepared() const { return _prepared; }

    /// Redraws what the view shows from its own state; only an animated view has anything to do here. A mediator
    /// hands a screen its data through the screen's own typed setters.
    virtual void render() {}

    /// Dispatched once, after `prepare`.
    Signal<> view_prepared;

    /// Dispatched once, when the layout has failed, just before the view disposes itself: for a mediator that must
    /// give back more than the view's going gives back by itself.
    Signal<> view_failed;

protected:
    /// Without a path there is no layout, and `prepare` runs before `make` returns.
    explicit ZDBaseView(QString path = {}) : _path(std::move(path)) {}

    virtual void prepare() {}

    /// The layout; none until it has arrived.
    Ref<Clip> _ui;

private:
    void init() final;
    void load(const QString& path);
    void becomePrepared();
    void fail(const QString& path, const QString& reason);

    QString _path;
    bool _prepared = false;
};

} // namespace kestu
