/*
 * Holds the layouts for popups and banners side by side in one modal, of which a callback uses
 * one. Either ShowPopup or ShowNotification is called, once per object, and the base then opens
 * the modal.
 */
#pragma once

#include "screens/actions/DynamicButtonActions.h"
#include "screens/callbacks/CallbackContent.h"
#include "screens/callbacks/CallbackPresenter.h"

namespace Quillory::Screens::Callbacks {

/// Shows one callback as a message popup, a match, a full-screen message or a banner.
class CallbacksPopupScreen : public Quillory::Screens::Callbacks::CallbackPresenter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool blackBG MEMBER blackBG NOTIFY layoutChosen)
    Q_PROPERTY(bool txtMatch_2 MEMBER txtMatch_2 NOTIFY layoutChosen)
    Q_PROPERTY(Quillory::Helpers::PictureSlot* imgMatch_2 MEMBER imgMatch_2 CONSTANT)
    Q_PROPERTY(Quillory::Screens::Callbacks::CallbackContent* popupPanel_1 MEMBER popupPanel_1 REQUIRED)
    Q_PROPERTY(Quillory::Screens::Callbacks::CallbackContent* popupPanel_2 MEMBER popupPanel_2 REQUIRED)
    Q_PROPERTY(
        Quillory::Screens::Callbacks::CallbackFullScreen* popupFullScreen MEMBER popupFullScreen REQUIRED)
    Q_PROPERTY(
        Quillory::Screens::Callbacks::CallbackContent* notificationPanel MEMBER notificationPanel REQUIRED)
    Q_PROPERTY(QQuickItem* notificationPopup MEMBER notificationPopup REQUIRED)
    Q_PROPERTY(QQmlComponent* buttonRounded MEMBER buttonRounded REQUIRED)
    Q_PROPERTY(QQmlComponent* buttonText MEMBER buttonText REQUIRED)

public:
    // RewardedVideo has no layout of its own and looks like Message.
    enum class PopupType { Message, Match, RewardedVideo, FullScreen };

    // Vertical positions of the banner, 300 apart: it rests at the first and waits out of view at
    // the second.
    static constexpr double NOTIFICATION_SHOW_POS = -100;
    static constexpr double NOTIFICATION_HIDDEN_POS = 200;

    // A callback without data closes the popup instead of opening it.
    void ShowPopup(const Base::Callback& callback, PopupType popup);
    void ShowNotification(const Base::Callback& callback);

    /// A tap on the banner runs the actions of the callback's first button.
    Q_INVOKABLE void OnButtonAction();

    // Starts the banner's slide, which has to wait until the modal is really opened.
    void OnScreenInit(const QStringList& parameters) override;

signals:
    void layoutChosen();

private:
    // Returns the layout it activated, so that the caller can put the buttons into the same one.
    CallbackContent* Fill(const Base::Data& data, PopupType popup);
    Engine::Task SlideInAndOut();

    // Stays false for a banner, which leaves the screen behind it undimmed.
    bool blackBG = false;
    // True when the match has no picture.
    bool txtMatch_2 = false;
    PictureSlot* imgMatch_2 = new PictureSlot(this);
    CallbackContent* popupPanel_1 = nullptr;
    CallbackContent* popupPanel_2 = nullptr;
    CallbackFullScreen* popupFullScreen = nullptr;
    CallbackContent* notificationPanel = nullptr;
    QQuickItem* notificationPopup = nullptr;
    QQmlComponent* buttonRounded = nullptr;
    QQmlComponent* buttonText = nullptr;
    // A copy of the first button's actions, empty when the callback has no buttons; a tap then
    // only makes the click sound.
    std::vector<Base::Action> bannerActions;
    UI::DynamicButtonActions actionsHelper;
};

} // namespace Quillory::Screens::Callbacks
