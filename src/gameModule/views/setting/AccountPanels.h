#pragma once

#include "gameModule/views/setting/SettingViewSignalBus.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace kestu {

struct DBAccount;

/// An input field that shows a placeholder until it gets the focus.
class PlaceholderField : public Object {
public:
    PlaceholderField(Ref<TextField> field, QString placeholder, const QString& accepted = {}, bool secret = false);

    void showPlaceholder();
    void showTyped(const QString& text);

    /// Both without white space. `typed` is empty while the placeholder shows.
    QString text() const;
    QString typed() const { return _isPlaceholder ? QString() : text(); }

private:
    Ref<TextField> _field;
    QString _placeholder;
    bool _secret;
    bool _isPlaceholder = false;
};

/// A form about the portal account, which checks its fields, sends one request and shows the portal's answer.
class AccountPanel : public Object {
public:
    void setVisible(bool visible);

protected:
    AccountPanel(Ref<Clip> ui, SettingViewSignalBus& signals, const char* failure);

    /// A condition that the form must meet, and what the player is told otherwise.
    struct Check {
        bool met;
        const char* otherwise;
    };
    static bool passes(std::initializer_list<Check> checks);

    Ref<PlaceholderField> addField(const char* name, const QString& placeholder, const QString& accepted = {},
                                   bool secret = false);
    QString userName() const;

    virtual void submit() = 0;
    void showAnswer(const QString& text);
    void showFailure() const;

    Ref<Clip> _ui;

private:
    SettingViewSignalBus& _signals;
    std::vector<Ref<PlaceholderField>> _fields;
    const char* _failure;
};

/// Changes the account's password, at the portal and in the cache.
class SettingViewPass : public AccountPanel {
public:
    SettingViewPass(Ref<Clip> ui, SettingViewSignalBus& signals);

    /// Does nothing while the panel is hidden.
    void showChangePW(const DBAccount& account);

private:
    void submit() override;

    Ref<PlaceholderField> _old;
    Ref<PlaceholderField> _new;
};

/// Binds a mobile number and an e-mail address to the account.
class SettingViewSafety : public AccountPanel {
public:
    SettingViewSafety(Ref<Clip> ui, SettingViewSignalBus& signals);

    void showChangePW(const QString& name);

private:
    void submit() override;

    Ref<PlaceholderField> _mobile;
    Ref<PlaceholderField> _mail;
};

} // namespace kestu
