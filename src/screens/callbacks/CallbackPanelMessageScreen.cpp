/*
 * Fills the panel inside Present, so that it holds the callback queue before its content is set.
 */
#include "screens/callbacks/CallbackPanelMessageScreen.h"

namespace Quillory::Screens::Callbacks {

void CallbackPanelMessageScreen::ShowMessage(const Base::Callback& callback)
{
    Present([&] {
        // Throws when the callback has no data; Present then closes the panel.
        const Base::Data& data = callback.data.value();
        txtSubTitle = data.subtitle;
        emit filled();
        content->Show(data.image, data.title, data.message);
        content->GenerateButtons(callback, buttonRounded, buttonText);
    });
}

} // namespace Quillory::Screens::Callbacks
