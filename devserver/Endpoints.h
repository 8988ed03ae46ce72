#pragma once

#include "devserver/Call.h"

namespace DevServer {

// AccountEndpoints.cpp
Reply Join(Call& call);
Reply LinkEmail(Call& call);
Reply LinkFacebook(Call& call);
Reply LinkApple(Call& call);
Reply ChangeLanguage(Call& call);
Reply RemoveAccount(Call& call);

// StoryEndpoints.cpp
Reply FetchStory(Call& call);
Reply PlayStory(Call& call);
Reply RestartStory(Call& call);
Reply RestartChapter(Call& call);
Reply SaveStory(Call& call);

// UnlockEndpoints.cpp
Reply UnlockMedia(Call& call);
Reply UnlockWear(Call& call);
Reply SaveOutfit(Call& call);
/// Takes the prices off what the user already owns, so that the client does not ask for them again.
void ApplyUnlocks(Json& chapter, const Json& story, const User& user);

// RewardEndpoints.cpp
Reply ClaimGift(Call& call);
Reply ClaimVideoReward(Call& call);
Reply TriggerEvent(Call& call);
Reply Backfill(Call& call);

// ServiceEndpoints.cpp
Reply ContactSupport(Call& call);
Reply OpenNotification(Call& call);
Reply Translations(Call& call);
Reply TrackError(Call& call);

} // namespace DevServer
