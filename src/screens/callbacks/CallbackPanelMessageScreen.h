/*
 * Adds a subtitle to a single message layout and leaves the queue, the opening and the closing to
 * its base.
 */
#pragma once

#include "screens/callbacks/CallbackContent.h"
#include "screens/callbacks/CallbackPresenter.h"

namespace Quillory::Screens::Callbacks {

/// Shows one callback as a panel: a message that also has a subtitle.
class CallbackPanelMessageScreen : public Quillory::Screens::Callbacks::CallbackPresenter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString txtSubTitle MEMBER txtSubTitle NOTIFY filled)
    Q_PROPERTY(Quillory::Screens::Callbacks::CallbackContent* content MEMBER content REQUIRED)
    Q_PROPERTY(QQmlComponent* buttonRounded MEMBER buttonRounded REQUIRED)
    Q_PROPERTY(QQmlComponent* buttonText MEMBER buttonText REQUIRED)

public:
    // Meant for one call per object, as the base destroys the panel once it closes.
    void ShowMessage(const Base::Callback& callback);

signals:
    void filled();

private:
    QString txtSubTitle;
    // The layout supplies this and both components, and all three must be there before ShowMessage
    // runs.
    CallbackContent* content = nullptr;
    QQmlComponent* buttonRounded = nullptr;
    QQmlComponent* buttonText = nullptr;
};

} // namespace Quillory::Screens::Callbacks
