#pragma once

#include "libs/utils/BitmapButton.h"
#include "platform/display/TextField.h"

#include <QStringList>

namespace kestu {

struct PartnerVO;

/// The art that every card and row of the partner screen shares.
struct PartnerViewBitMapData {
    /// Takes the pieces out of the layout.
    explicit PartnerViewBitMapData(Container& layout);

    Image info_mc1; ///< An empty card.
    Image info_mc2; ///< A filled card.
    Image gomc;     ///< The mark of a deployed partner.
    BitmapButtonSkin largeButton;
    BitmapButtonSkin smallButton;
    Image upPar1, upPar2;   ///< A partner to feed, and one that is ticked.
    Image upSoul1, upSoul2; ///< A stack of souls, and one that is picked whole.
};

/// A title in a quality's colour above pairs of a label and a value.
class PartnerItemBase : public Container {
public:
    /// The texts are the title, then each label and its value.
    void set_data(int quality, const QStringList& texts);

protected:
    PartnerItemBase() { setInputEnabled(false); }
    void addField(const Rect& box, int size, Align align);

private:
    std::vector<Ref<TextField>> _fields;
};

/// The texts of a roster card.
class PartnerItemType1 : public PartnerItemBase {
public:
    PartnerItemType1();
};

/// The texts of a row of the feeding panel.
class PartnerItemType2 : public PartnerItemBase {
public:
    PartnerItemType2();
};

/// Fills a panel's `txt_name` and `professionIcon`.
void showNameAndProfession(Container& panel, const PartnerVO& partner);

/// Puts a partner's standing figure into a holder, in place of the one before.
void showFigure(Container& holder, const PartnerVO& partner);

} // namespace kestu
