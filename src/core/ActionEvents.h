#pragma once

#include "platform/engine/Event.h"

/// News that concerns the whole application.
namespace Quillory::ActionEvents {

inline Engine::Event<> OnLoginPlayer;
inline Engine::Event<> OnLogoutPlayer;
inline Engine::Event<> OnLanguageChanged;
inline Engine::Event<> OnUserDeleted;
inline Engine::Event<> OnCurrencyAmountUpdated;
/// At each sign-in, once the home page is built and the splash screen has gone.
inline Engine::Event<> OnGameLoadedCompletely;
inline Engine::Event<> OnProfileCountersUpdated;

void LoginPlayer();
void LogoutPlayer();
void LanguageChanged();
void DeleteUser();
void CurrencyAmountUpdated();
void GameLoadedCompletely();
void ProfileCountersUpdated();

} // namespace Quillory::ActionEvents
