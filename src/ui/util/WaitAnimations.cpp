/*
 * Fades an item to and fro between two opacities, and switches on two parts of a loading indicator
 * 0.2 and 0.4 seconds after its start.
 */
#include "ui/util/WaitAnimations.h"

#include "platform/engine/Tween.h"

#include <cmath>

namespace Quillory::UI {

using namespace Engine;

void AlphaAnimation::OnStarted()
{
    const auto fade = [this](double time) {
        parentItem()->setOpacity(std::lerp(fromAlpha, toAlpha, Tween::Progress(time, 0, duration)));
    };
    parentItem()->setOpacity(fromAlpha);
    tweener = Tween::Loop(this, duration, Tween::Looping::Yoyo, fade);
}

Task LoadingAnimation::StartAnim()
{
    constexpr double STEP_TIME = 0.2;
    co_await Wait(STEP_TIME);
    object01->SetActive(true);
    co_await Wait(STEP_TIME);
    object02->SetActive(true);
}

} // namespace Quillory::UI
