/*
 * Fetches the picture, starts the burst when the fetch ends, and then watches each frame for a
 * change of scene.
 */
#include "screens/callbacks/ParticleAnimation.h"

#include "core/TextUtils.h"
#include "ui/BackStackManager.h"

namespace Quillory::Screens::Callbacks {
namespace {

constexpr auto FIRST_TEXTURE = "Icons/star";

} // namespace

void ParticleAnimation::Init(const QString& image)
{
    if (!Utils::IsBlank(image)) texture->Fetch(image, [this](bool) { PlayParticleSystem(); });
}

void ParticleAnimation::PlayParticleSystem()
{
    // The packaged picture serves until a first fetch has succeeded.
    Play(texture->GetSprite() ? texture->GetSprite() : Engine::Sprite::Packaged(FIRST_TEXTURE));
    currentPeek = UI::BackStackManager::Instance()->PeekScene();
    SetWantsFrames(true);
}

void ParticleAnimation::OnFrame()
{
    if (UI::BackStackManager::Instance()->PeekScene() != currentPeek) Stop();
    // Frames are given up once the burst is over, whether it ran out or was stopped.
    if (!IsPlaying()) SetWantsFrames(false);
}

} // namespace Quillory::Screens::Callbacks
