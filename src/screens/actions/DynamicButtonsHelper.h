#pragma once

#include "core/model/Envelope.h"

class QQmlComponent;
class QQuickItem;

namespace Quillory::UI {

/// Lays out a row of the server's buttons.
class DynamicButtonsHelper {
public:
    explicit DynamicButtonsHelper(Base::DynamicButtons buttons) : buttons(std::move(buttons)) {}
    explicit DynamicButtonsHelper(const Base::Callback& callback)
        : buttons(callback.data ? callback.data->buttons : Base::DynamicButtons())
    {
    }

    /// Fills the container that the row's `align` names; none for an unknown one.
    void GenerateButtons(QQuickItem* buttonContainerVertical, QQuickItem* buttonContainerHorizontal,
                         QQmlComponent* buttonRounded, QQmlComponent* buttonText) const;
    /// An item of an unknown mode gets no button.
    void InstantiateButton(size_t buttonIndex, QQuickItem* container, QQmlComponent* buttonRounded,
                           QQmlComponent* buttonText) const;

private:
    Base::DynamicButtons buttons;
};

} // namespace Quillory::UI
