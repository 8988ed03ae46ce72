/*
 * Asks for the picture and sets both texts, which one signal then announces together.
 */
#include "screens/callbacks/LockedScreen.h"

namespace Quillory::Screens::Callbacks {

void LockedScreen::Init(const QString& bg, const QString& heading, const QString& description)
{
    imgBackground->Fetch(bg);
    txtHeading = heading;
    txtDescription = description;
    emit filled();
}

} // namespace Quillory::Screens::Callbacks
