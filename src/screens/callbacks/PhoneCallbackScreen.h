#pragma once

#include "screens/actions/DynamicButtonActions.h"
#include "screens/callbacks/CallbackPresenter.h"
#include "ui/assets/PictureSlot.h"

namespace Quillory::Screens::Callbacks {

/// An incoming call, which rings and vibrates until it is closed.
class PhoneCallbackScreen : public Quillory::Screens::Callbacks::CallbackPresenter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillory::Helpers::PictureSlot* imgThumbnail MEMBER imgThumbnail CONSTANT)
    Q_PROPERTY(QString txtTitle MEMBER txtTitle NOTIFY filled)
    Q_PROPERTY(QString txtCallerName MEMBER txtCallerName NOTIFY filled)
    Q_PROPERTY(QString txtPhoneNumber MEMBER txtPhoneNumber NOTIFY filled)
    Q_PROPERTY(QString txtAccept MEMBER txtAccept NOTIFY filled)
    Q_PROPERTY(QString txtReject MEMBER txtReject NOTIFY filled)

public:
    UI::AnimationStyle AnimateStyle() const override { return UI::AnimationStyle::None; }
    bool DontAffectBars() const override { return false; }

    void Init(const Base::Callback& callback);

    Q_INVOKABLE void OnAcceptClickEvent();
    Q_INVOKABLE void OnRejectClickEvent();

    void OnScreenInit(const QStringList& parameters) override;
    void OnScreenClose() override;

signals:
    void filled();

private:
    void PlayAudio(const QString& audioUrl, bool repeat);
    Engine::Task Vibrate();
    /// The last button of that type, or else the first of all; null when the call has no buttons.
    const Base::DynamicButtonItem* GetButton(const QString& type) const;
    void ProcessButtonClick(const QString& type);

    PictureSlot* imgThumbnail = new PictureSlot(this);
    QString txtTitle, txtCallerName, txtPhoneNumber, txtAccept, txtReject;
    Base::Data call;
    UI::DynamicButtonActions actionsHelper;
    bool isRinging = false;
};

} // namespace Quillory::Screens::Callbacks
