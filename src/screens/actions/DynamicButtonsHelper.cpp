/*
 * Turns the server's row of buttons into items, in the order of the list: the row's alignment
 * picks the container, and each button's mode picks the component it is made from.
 */
#include "screens/actions/DynamicButtonsHelper.h"

#include "screens/actions/DynamicButtonView.h"
#include "ui/util/SceneUtils.h"

namespace Quillory::UI {

void DynamicButtonsHelper::GenerateButtons(QQuickItem* buttonContainerVertical,
                                           QQuickItem* buttonContainerHorizontal,
                                           QQmlComponent* buttonRounded, QQmlComponent* buttonText) const
{
    // Checked before the container is chosen, since the choice below takes anything but "vertical"
    // for horizontal.
    if (buttons.align != "vertical" && buttons.align != "horizontal") return;
    QQuickItem* container = buttons.align == "vertical" ? buttonContainerVertical : buttonContainerHorizontal;
    for (size_t index = 0; index < buttons.items.size(); ++index)
        InstantiateButton(index, container, buttonRounded, buttonText);
}

void DynamicButtonsHelper::InstantiateButton(size_t buttonIndex, QQuickItem* container,
                                             QQmlComponent* buttonRounded, QQmlComponent* buttonText) const
{
    // An index outside the row throws here.
    const Base::DynamicButtonItem& item = buttons.items.at(buttonIndex);
    if (item.ui.mode != "rounded" && item.ui.mode != "text") return;
    QQmlComponent* prefab = item.ui.mode == "rounded" ? buttonRounded : buttonText;
    // Customized right after it is made, so the button has its caption and actions before the next
    // one follows.
    Utils::Instantiate<DynamicButtonView>(prefab, container)->Customize(item.actions, item.title, item.ui);
}

} // namespace Quillory::UI
