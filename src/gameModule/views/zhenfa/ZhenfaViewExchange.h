#pragma once

#include "gameModule/views/common/AnswerHold.h"
#include "gameModule/views/common/Figures.h"
#include "gameModule/views/common/ItemCell.h"
#include "gameModule/views/zhenfa/BeadStock.h"
#include "gameModule/views/zhenfa/ZhenfaViewSignalBus.h"

namespace kestu {

class Flash;
class MCButton;
class MCDragBtn;

/// The five lines of formation, and for the selected one what it does and what learning or raising it takes.
class ZhenfaViewExchange : public Object {
public:
    /// It starts hidden.
    ZhenfaViewExchange(Ref<Clip> view, ZhenfaViewSignalBus& signals);

    void showGuide(int step);

private:
    /// Studying and raising spend books and silver; using swaps the formation.
    AnswerHold _presses;

    /// Also the frames of a line's `useIcon`.
    enum UseState { Learned = 1, Active, NotLearned };

    struct MaterialSlot {
        Ref<Clip> view;
        ItemCell cell;
        int tpl = 0;
    };

    void init() override;
    void addButtons();
    void takeFormations(const FormationMap& formations);
    void takeItems(const ItemMap& items);

    void showZfexplain(int line);
    void showBeads(const Cells& lzys);
    void showActions();

    /// Lists what a formation takes, and says whether all of it is held.
    bool loadMaterial(int formation);
    void compoundMaterial(int tpl);

    void study();
    void use();
    void showPreview();
    void setPreviewing(bool previewing);
    void upgrade();
    void back();
    void playGossip();
    void pointAtStudying();

    int selectedTpl() const { return _initialZf.at(_checkId); }
    UseState checkUse(int tpl) const;

    Ref<Clip> _view;
    Ref<Clip> _explanation;
    ZhenfaViewSignalBus& _signals;
    std::vector<Ref<MCDragBtn>> _lines;
    std::vector<MaterialSlot> _materials;
    std::vector<ItemCell> _previewCells;
    std::vector<Lease<UIBead>> _uiBead;
    Lease<UIBead> _light;
    Ref<MCButton> _studyButton, _useButton, _upButton, _yesButton, _noButton;
    Ref<Flash> _upgraded;

    /// None until the formations have come.
    std::optional<FormationMap> _objZf;
    BeadStock _beads;

    /// For each line its highest formation learned, or else its first.
    std::array<int, Formation::Lines> _initialZf{};
    int _checkId = 0;
};

} // namespace kestu
