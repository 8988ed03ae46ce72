#pragma once

#include "core/model/Envelope.h"
#include "platform/engine/Behaviour.h"
#include "ui/assets/PictureSlot.h"

#include <QQmlComponent>

namespace Quillory::Screens::Callbacks {

/// One layout of a message: a picture, some texts and the server's buttons. It is inactive until it is shown.
class CallbackContent : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillory::Helpers::PictureSlot* image MEMBER image CONSTANT)
    Q_PROPERTY(QString txtTitle MEMBER txtTitle NOTIFY filled)
    Q_PROPERTY(QString txtMessage MEMBER txtMessage NOTIFY filled)
    Q_PROPERTY(QQuickItem* verticalContainer MEMBER verticalContainer)
    Q_PROPERTY(QQuickItem* horizontalContainer MEMBER horizontalContainer)

public:
    CallbackContent() { SetActive(false); }

    /// A picture that is not to be had is hidden.
    void Show(const QString& picture, const QString& title, const QString& message);
    void GenerateButtons(const Base::Callback& callback, QQmlComponent* buttonRounded,
                         QQmlComponent* buttonText);

signals:
    void filled();

private:
    PictureSlot* image = new PictureSlot(this);
    QString txtTitle, txtMessage;
    QQuickItem* verticalContainer = nullptr;
    QQuickItem* horizontalContainer = nullptr;
};

/// The layout that covers the whole screen, and so may have a close button.
class CallbackFullScreen : public Quillory::Screens::Callbacks::CallbackContent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool btnClose MEMBER btnClose NOTIFY closeableChanged)

public:
    void Init(const QString& sprite, const QString& title, const QString& message, bool isCloseable);

    Q_INVOKABLE void OnCloseClickEvent();

signals:
    void closeableChanged();

private:
    bool btnClose = false;
};

} // namespace Quillory::Screens::Callbacks
