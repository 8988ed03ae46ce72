#include "ui/Toggle.h"

namespace Quillory::UI {

// A toggle whose row has been removed is inactive, though it lives until the end of the frame.
Toggle* ToggleGroup::ActiveToggle() const
{
    return active && active->IsOn() && active->IsActive() ? active.data() : nullptr;
}

void Toggle::SetOn(bool value)
{
    if (std::exchange(isOn, value) == value) return;
    if (isOn && group)
        if (Toggle* earlier = std::exchange(group->active, this); earlier && earlier != this)
            earlier->SetOn(false);
    emit isOnChanged();
}

} // namespace Quillory::UI
