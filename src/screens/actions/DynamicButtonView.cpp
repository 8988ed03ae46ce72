/*
 * Keeps what the server sent for one button and, on a click, hands its actions to the interpreter.
 */
#include "screens/actions/DynamicButtonView.h"

#include "core/TextUtils.h"
#include "ui/audio/AudioManager.h"

namespace Quillory::UI {

void DynamicButtonView::Customize(const std::vector<Base::Action>& actions, const QString& title,
                                  const Base::UI& ui)
{
    buttonActions = actions;
    btnText = title;
    btnTextColor = Utils::GetColor(ui.color.text);
    if (ui.mode != "text") btnImage = Utils::GetColor(ui.color.bg);
    // One signal serves all three properties, so it comes after the last is set.
    emit lookChanged();
}

void DynamicButtonView::OnButtonAction()
{
    PlayClickSound();
    actionsHelper.ProcessActions(buttonActions);
}

} // namespace Quillory::UI
