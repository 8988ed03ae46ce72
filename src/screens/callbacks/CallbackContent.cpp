/*
 * Fills one message layout and brings it into view, with the server's buttons placed in the
 * container that suits them. The full-screen kind settles its close button first and then goes the
 * same way.
 */
#include "screens/callbacks/CallbackContent.h"

#include "screens/actions/DynamicButtonsHelper.h"
#include "ui/BackStackManager.h"
#include "ui/audio/AudioManager.h"

namespace Quillory::Screens::Callbacks {

void CallbackContent::Show(const QString& picture, const QString& title, const QString& message)
{
    image->FetchOrHide(picture);
    txtTitle = title;
    txtMessage = message;
    emit filled();
    // Activated last, when the texts are in place.
    SetActive(true);
}

void CallbackContent::GenerateButtons(const Base::Callback& callback, QQmlComponent* buttonRounded,
                                      QQmlComponent* buttonText)
{
    // A callback without data yields an empty row, and so no buttons.
    UI::DynamicButtonsHelper(callback).GenerateButtons(verticalContainer, horizontalContainer, buttonRounded,
                                                       buttonText);
}

void CallbackFullScreen::Init(const QString& sprite, const QString& title, const QString& message,
                              bool isCloseable)
{
    btnClose = isCloseable;
    emit closeableChanged();
    Show(sprite, title, message);
}

void CallbackFullScreen::OnCloseClickEvent()
{
    PlayClickSound();
    // Looks up through the parents for the modal that holds this layout, and closes that one.
    UI::BackStackManager::Instance()->CloseModal(Engine::FindInParents<UI::CustomCanvasSceneObject>(this));
}

} // namespace Quillory::Screens::Callbacks
