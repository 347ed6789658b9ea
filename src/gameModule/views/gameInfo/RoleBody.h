#pragma once

#include "gameModule/views/gameInfo/AvatarForm.h"
#include "gameModule/views/gameInfo/GameInfoPanel.h"

namespace kestu {

class PagedStrip;
class PictureSlot;

/// One cell of the gallery of avatar forms.
class AvatarItem : public Object {
public:
    AvatarItem(Ref<Clip> clip, Callback<AvatarForm> chosen);

    void setDate(const AvatarForm& form, bool inUse, bool owned);
    void hide() { _ui->hide(); }

    /// Lights the cell if it shows this avatar.
    void mark(int chosenAvatar);

private:
    Ref<Clip> _ui;
    Ref<PictureSlot> _portrait;
    AvatarForm _form;
};

/// The gallery of avatar forms, the one in use first, where they are used or exchanged for beads.
class RoleBody : public GameInfoPanel {
public:
    RoleBody(Ref<Clip> clip, GameInfoViewSignalbus& signals);

    /// Both keep the chosen form; `setData` also shows the figure in use. The maps must outlive the panel.
    void setData(const ItemMap& formItems, const ItemMap& bag, int avatar);
    void refresh(const ItemMap& formItems, const ItemMap& bag, int avatar);

private:
    void fillPages();
    bool hasEverOwned(const AvatarForm& form) const;
    void choose(const AvatarForm& form);
    void describe(const AvatarForm& form);
    void showOwnership(bool owned);
    void showFigure(int avatar);
    void useOrExchange();
    void buyBeads();

    const ItemMap* _formItems = nullptr;
    const ItemMap* _bag = nullptr;
    int _avatar = 0;
    std::vector<AvatarForm> _forms;
    std::optional<AvatarForm> _chosen;

    /// Those of the page before the one that shows, of that, and of the next.
    std::vector<Ref<AvatarItem>> _cells;
    Ref<PagedStrip> _pages;
    Lease<FrontUIRole> _figure;
};

} // namespace kestu
