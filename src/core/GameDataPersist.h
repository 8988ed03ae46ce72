#pragma once

#include <QString>

namespace Quillory {

/// What the game remembers of the player in the stored preferences.
class GameDataPersist {
public:
    static constexpr auto PREF_PERSIST_DEFAULTPLAYERNAME = "_playload_user_default_player_name";
    static constexpr auto PREF_PERSIST_APPSTARTCOUNT = "_playload_user_app_start_count";

    /// Reads the preferences and counts this start.
    void Init();

    QString DefaultUserFirstname() const { return defaultUserFirstname; }
    void SetDefaultUserFirstname(const QString& value);
    int AppStartCount() const { return appStartCount; }
    void SetAppStartCount(int value);

private:
    QString defaultUserFirstname;
    int appStartCount = 0;
};

} // namespace Quillory
