#pragma once

#include "platform/Singleton.h"
#include "platform/Strings.h"
#include "platform/display/Container.h"

#include <QStringList>

namespace kestu {

class PopupConfirmView;
class PopupInfoManager;
class PopupInfoView;
class PopupPictureView;

/// What the quantity picker offers.
struct Purchase {
    enum Currency { Gold = 0, Silver = 1, Prestige = 4 };

    /// Markup. With "出售" or "批量" in it, the picker is for a sale.
    QString title;

    /// Handed back with the count.
    int id = 0;
    std::int64_t price = 0;
    int limit = 99;
    Currency type = Gold;
    int lowLimit = 0;

    /// For shattering souls: shows `shName` and the yield in place of a price.
    bool isSh = false;
    QString shName;
};

/// The one way to show toasts and modal questions. Until it has an owner it does nothing.
class PopupCreater : public Singleton<PopupCreater> {
public:
    /// A confirmation's answers.
    static constexpr int Ok = 0;
    static constexpr int Cancel = 1;

    /// Answers `Cancel` at once, and is never seen.
    static constexpr const char* DeclineAtOnce = "fst";

    void setOwner(Container& owner);

    /// A toast of markup, run together from the pieces. It replaces the one showing.
    template <class... Pieces>
    void info(const Pieces&... pieces) {
        showInfo(concat(pieces...));
    }

    /// A toast of markup that joins a stack of at most five.
    void item_get(const QString& content);

    /// A toast of glyphs from the sheet "font2": frame names joined by "," and lines by "=".
    void pic_window(const QString& content);

    /// The content is markup.
    void alert(const QString& title, const QString& content, Callback<> callback = {}, const QString& btn_name = {});

    /// The content is plain text. An earlier confirmation closes without an answer.
    bool confirm(const QString& title, const QString& content, Callback<int> callback,
                 const QStringList& btn_names = {}, const QString& actType = {});

    /// A confirmation that only `Ok` does anything about.
    bool ask(const QString& title, const QString& content, Callback<> onOk, const QStringList& btn_names = {});

    /// The callback receives the purchase's id and the count.
    void buy(const Purchase& purchase, Callback<int, int> callback);

    /// For the tutorial, which points at an open confirmation's first button and presses it.
    struct FirstButton {
        Ref<Node> clip;
        Callback<> press;
    };
    std::optional<FirstButton> firstButton() const;

    /// A confirmation's first button was pressed, and its callback is about to run.
    Signal<> confirming;

    /// Runs `asking`, and later hands each answer to a question that it opened, alerts and quantity pickers too, to
    /// `answerer`, which runs it as the asker's own: so a spot that holds for the server's answer sees what its popup
    /// sends. An answerer that is gone leaves the answers to run by themselves.
    void askFor(const Callback<Callback<>>& answerer, const std::function<void()>& asking);

private:
    friend Singleton;
    PopupCreater() = default;

    void showInfo(const QString& content);

    /// Gives the answer to whoever was asking when the question opened.
    template <class... Args>
    Callback<Args...> answeredByAsker(Callback<Args...> answer);

    Callback<Callback<>> _answerer;

    Ref<Container> _owner;
    Ref<PopupInfoManager> _infoMan;
    Ref<PopupInfoView> _infoView;
    Ref<PopupPictureView> _picView;
    std::weak_ptr<PopupConfirmView> _popUp;
    Scope _forever;
};

inline PopupCreater& popups() {
    return PopupCreater::getInstance();
}

} // namespace kestu
