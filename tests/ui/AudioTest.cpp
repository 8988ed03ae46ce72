/*
 * Tests which sounds are let through, how they loop and fade, and what the stored switches do.
 * CacheSound() puts a file into the asset cache, SupplyClips() gives the manager its own clips,
 * and the fake phone keeps the sounds that were started. The tests let time run and then look at
 * phone.sounds or Playing().
 */
#include "platform/device/Preferences.h"
#include "tests/support/GameTest.h"
#include "ui/assets/AssetCache.h"
#include "ui/audio/AudioManager.h"

namespace Quillory::Testing {
namespace {

using Audio::AudioManager;
using testing::ElementsAre;
using testing::IsEmpty;

class Sounds : public GameTest {
protected:
    static AudioManager& Manager() { return *AudioManager::Instance(); }

    void CacheSound(const QString& key, const QString& content = "sound")
    {
        server.On(key, Reply::Ok(content));
        // Stored under the bare key and not under its address, since PlayAssetCacheSound() is
        // given the key.
        Helpers::AssetCache::Instance()->EnqueueOneResAndWait(&Manager(), key, server.Url(key), {}, 1, key);
        Settle();
    }

    static void SupplyClips()
    {
        Manager().buttonClip = {"click", 1};
        Manager().tapClip = {"tap", 1};
        Manager().bgClip = {"theme", 60};
        Manager().gameplayBGClip = {"story", 60};
    }

    /// The file names of what can be heard.
    QStringList Playing() const
    {
        QStringList names;
        for (const auto& sound : phone.sounds)
            if (sound->isPlaying) names.append(sound->path.section('/', -1));
        return names;
    }
};

// The mute is on from the start; the last test has to clear allAudioGoToHell to hear the manager's
// own clips.
TEST_F(Sounds, TheMasterMuteSilencesAllButExtraSounds)
{
    SupplyClips();
    CacheSound("ring");
    PlayClickSound();
    Manager().PlayTapSound(true);
    Manager().PlayCaptureSound();
    Manager().PlayBackgroundMusic(1);
    Manager().PlayGamePlayMusic(1);
    Manager().ResumeCurrentMusic();
    // The list holds stopped sounds too, so an empty one means that nothing was even started.
    EXPECT_THAT(phone.sounds, IsEmpty());

    Manager().PlayAssetCacheSound("ring", false);
    Settle();
    ASSERT_THAT(Playing(), ElementsAre("ring"));
    EXPECT_FALSE(phone.sounds[0]->isLooping);
}

TEST_F(Sounds, ARingLoopsUntilItIsFadedOut)
{
    CacheSound("ring");
    Manager().PlayAssetCacheSound("ring", true);
    // A sound that does not loop would have ended after one clip length.
    Advance(3 * phone.clipLength);
    ASSERT_THAT(Playing(), ElementsAre("ring"));
    const FakePhone::Sound& ring = *phone.sounds[0];
    EXPECT_TRUE(ring.isLooping);

    Manager().StopAssetCacheSound();
    Advance(0.25);
    // Half the volume after 0.25 seconds means a fade of half a second. At 0.55 seconds it is
    // over, and the volume is back at 1 for the next use.
    EXPECT_NEAR(ring.volume, 0.5, 0.05);
    Advance(0.3);
    EXPECT_FALSE(ring.isPlaying);
    EXPECT_EQ(ring.volume, 1);
}

TEST_F(Sounds, StoppingEndsTheRingThatIsLoadingAndNotTheNextOne)
{
    CacheSound("ring");
    Manager().PlayAssetCacheSound("ring", true);
    // Stops the ring before its file has been loaded. The next ring starts 0.25 seconds later,
    // within the time a fade takes, and must keep its full volume.
    Manager().StopAssetCacheSound();
    Advance(0.25);
    EXPECT_THAT(Playing(), IsEmpty());

    Manager().PlayAssetCacheSound("ring", true);
    Advance(1);
    ASSERT_THAT(Playing(), ElementsAre("ring"));
    EXPECT_EQ(phone.sounds[0]->volume, 1);
}

TEST_F(Sounds, NothingPlaysWithoutAGoodFileOrWithTheMusicSwitchedOff)
{
    CacheSound("ring");
    CacheSound("noise", "broken");
    for (const char* key : {"absent", "noise"}) Manager().PlayAssetCacheSound(key, true);
    Settle();
    EXPECT_TRUE(Logged("Error: no sound"));

    // A stored 2 counts as switched off, just like 0.
    for (const int stored : {0, 2}) {
        Device::Preferences::SetInt("_isAudioEnabled", stored);
        Manager().PlayAssetCacheSound("ring", true);
        Settle();
    }
    EXPECT_THAT(phone.sounds, IsEmpty());
}

TEST_F(Sounds, WithoutTheMuteTheStoredSwitchesDecide)
{
    SupplyClips();
    Manager().allAudioGoToHell = false;
    AudioManager::ToggleSfxSettings();
    PlayClickSound();
    Manager().PlayBackgroundMusic(0.4);
    EXPECT_THAT(Playing(), ElementsAre("theme"));
    Manager().ToggleMusicSettings();
    EXPECT_THAT(Playing(), IsEmpty());
    Manager().ToggleMusicSettings();

    // The extra clip silences the theme while it lasts. After the stop the theme is back at its
    // volume of 0.4, and PlayTapSound(true) is heard although the effects are switched off.
    Manager().PlayExtraSoundClip({"ring", 3}, true);
    Advance(1);
    EXPECT_THAT(Playing(), ElementsAre("ring"));
    Manager().StopAssetCacheSound();
    Manager().PlayTapSound(true);
    Advance(1);
    EXPECT_THAT(Playing(), ElementsAre("theme", "tap"));
    EXPECT_EQ(phone.sounds[0]->volume, 0.4);

    Launch();
    // The effects were toggled once and the music twice, so after a restart only the effects are
    // off.
    EXPECT_FALSE(AudioManager::IsSfxEnabled());
    EXPECT_TRUE(AudioManager::IsMusicEnabled() && AudioManager::IsVibrationEnabled());
}

} // namespace
} // namespace Quillory::Testing
