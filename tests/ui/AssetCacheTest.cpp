/*
 * Tests how files are downloaded, indexed on disk, expired, decoded ahead and dropped again.
 * Fetch() downloads one address and waits for its callback, StartBatch() writes progress and
 * outcome into `events`, and CachedPicture() serves a picture and brings it into the cache. The
 * outcome is judged from the requests the server counted, the files under res2 and what the cache
 * hands out. Launch() starts the game again over the same data folder, which shows what has
 * survived on disk.
 */
#include "ui/assets/AssetCache.h"

#include "core/net/ClientServerManager.h"
#include "platform/device/Storage.h"
#include "tests/support/GameTest.h"
#include "ui/assets/PictureSlot.h"
#include "ui/assets/TextureMerger.h"

#include <QCryptographicHash>
#include <QDir>

namespace Quillory::Testing {
namespace {

using namespace Helpers;
using namespace Helpers::ExpirationModes;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
namespace Storage = Device::Storage;

constexpr auto REPORTS = "logs/track/critical";
constexpr auto DISK_FULL = "Your device is out of space. Free some up and try again.";
constexpr double DAY = 24 * 3600;

class CachedAssets : public GameTest {
protected:
    static AssetCache& Cache() { return *AssetCache::Instance(); }
    static QString IndexPath() { return DataPath("res2/cached_files"); }
    // A data file is named by the MD5 of its address in hex, so a test can read, remove or block
    // it without asking the cache.
    static QString PathOf(const QString& url)
    {
        return DataPath("res2/" + QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Md5).toHex());
    }

    /// Whether the download succeeded.
    bool Fetch(const QString& url, int expirationDays = EXPIRATION_DEFAULT, const QString& name = "M")
    {
        // Empty until the callback comes, which tells a failed download from one without an answer
        // yet. If the wait runs out, the expectation fails and the result counts as false.
        std::optional<bool> result;
        Cache().EnqueueOneResAndWait(
            &owner, url, url, [&](bool success) { result = success; }, expirationDays, name);
        EXPECT_TRUE(WaitUntil([&] { return result.has_value(); }));
        return result.value_or(false);
    }

    /// Starts a batch, which writes what it reports into `events`.
    void StartBatch(const QStringList& urls)
    {
        AssetBatch batch;
        for (const QString& url : urls) batch.AddPicture(url);
        Cache().EnqueueResAndWait(
            &owner, batch, [this](bool success) { events.append(success ? "succeeded" : "failed"); },
            [this](const QString& url, int done, int total) {
                // Keeping the last part of the address leaves the server's host and port out of
                // the expected events. The opening report names no file, so it reads " 0/3" for
                // three downloads.
                events.append(QString("%1 %2/%3").arg(url.section('/', -1)).arg(done).arg(total));
            });
    }

    // A failed download is noted as a test failure here, but the address is returned all the same.
    QString CachedPicture(const QString& path, QSize size, QColor color = Qt::red)
    {
        const QString url = server.ServePicture(path, size, color);
        EXPECT_TRUE(Fetch(url));
        return url;
    }

    // At least one report must have arrived, because back() needs an element; let the game settle
    // first.
    std::string LastReport() { return server.Requests(REPORTS).back().body.toStdString(); }

    QObject owner;
    QStringList events;
};

TEST_F(CachedAssets, ADownloadIsIndexedBeforeItsBatchEndsAndServesTheNextRun)
{
    server.On("a", Reply::Ok("content"));
    const QString url = server.Url("a");
    QByteArray index;
    // The index is read inside the callback, so it shows what was on disk at the moment the
    // download was announced.
    Cache().EnqueueOneResAndWait(&owner, url, url, [&](bool) { index = Storage::Read(IndexPath()).value(); });
    Settle();
    EXPECT_EQ(Storage::Read(PathOf(url)), "content");
    // The pattern pins down the stored form: 32 hex digits for the name, a time with its zone
    // offset and no trailing zero in the fraction, and 30 days for EXPIRATION_DEFAULT.
    EXPECT_THAT(
        index.toStdString(),
        testing::MatchesRegex(R"(\{"http://[0-9.:]+/a":\{"fileName":"[0-9a-f]{32}",)"
                              R"("timeCreated":"[0-9-]{10}T[0-9:]{8}(\.[0-9]*[1-9])?[+-][0-9]{2}:[0-9]{2}",)"
                              R"("expirationDays":30,"isAsStreamingAsset":false,"meshType":0\}\})"
                              "\n"));

    Launch();
    StartBatch({url});
    // Nothing is left to download after the restart, so the total is 0. There is no Settle()
    // before this check, so both events must come before the batch call returns.
    EXPECT_THAT(events, ElementsAre(" 0/0", "succeeded"));
    EXPECT_EQ(Cache().GetTextAsset(url), "content");
    EXPECT_EQ(Cache().GetAssetSize(url), 7);
}

TEST_F(CachedAssets, AFileIsFetchedAgainOnlyOnceItIsStale)
{
    // The default of 30 days is tried just below and just above its limit. A thumbnail, in either
    // case of letters, lasts 7 days whatever it was given: with 1 day it is still fresh at 6.9
    // days, and with EXPIRATION_NEVER it is fetched again at 7.1. An expiry of 0 is stale at once,
    // like EXPIRATION_NO_CACHE.
    const struct {
        const char* path;
        int expirationDays;
        double ageInDays;
        int requests;
    } cases[] = {
        {"young", EXPIRATION_DEFAULT, 29.9, 1},
        {"old", EXPIRATION_DEFAULT, 30.1, 2},
        {"never", EXPIRATION_NEVER, 400, 1},
        {"always", EXPIRATION_NO_CACHE, 0, 2},
        {"zero", 0, 0, 2},
        {"a_THUMB.png", 1, 6.9, 1},
        {"b_thumb.jpg", EXPIRATION_NEVER, 7.1, 2},
    };
    for (const auto& [path, expirationDays, ageInDays, requests] : cases) {
        Fetch(server.Url(path), expirationDays);
        Advance(ageInDays * DAY);
        Fetch(server.Url(path), expirationDays);
        EXPECT_EQ(server.Count(path), requests) << path;
    }
}

TEST_F(CachedAssets, ALostFileOrABrokenIndexMeansANewDownload)
{
    const QString url = server.Url("a");
    Fetch(url);
    // The index still lists the file, so the second request shows that an entry without its file
    // does not count as cached.
    QFile::remove(PathOf(url));
    Fetch(url);
    EXPECT_EQ(server.Count("a"), 2);

    // Among these are JSON that breaks off, an array in place of the object and an entry that is a
    // number. The data file is still on disk, but without a usable entry it has to be downloaded
    // again.
    for (const char* index : {"", "{\"a\":", "[1]", "{\"a\":7}"}) {
        Storage::WriteAtomically(IndexPath(), index);
        Launch();
        // Counting starts over in each round, so the one request expected below was made after the
        // index was broken.
        server.ForgetRequests();
        EXPECT_TRUE(Fetch(url));
        EXPECT_EQ(server.Count("a"), 1) << index;
    }
}

TEST_F(CachedAssets, AFailedDownloadCountsTowardsProgressAndFailsTheBatch)
{
    server.On("b", {.status = 404, .fault = Fault::Hold});
    server.On("c", Reply::Held());
    StartBatch({server.Url("a"), server.Url("b"), server.Url("c")});
    // Releasing the held replies one by one fixes the order in which the downloads end: a, then b,
    // then c.
    for (const char* path : {"b", "c"}) {
        Settle();
        server.Release(path);
    }
    Settle();
    // The failure of b has no event of its own but still raises the count from 1 to 2, which is
    // why c arrives as 3/3.
    EXPECT_THAT(events, ElementsAre(" 0/3", "a 1/3", "c 3/3", "failed"));
    EXPECT_EQ(server.Count("b"), 1);
    EXPECT_THAT(LastReport(), HasSubstr("Error loading asset: " + server.Url("b").toStdString()));

    server.On("half", {.body = "0123456789", .fault = Fault::CutShort});
    for (const QString& url : {server.Url("half"), QString(""), QString("file:///etc/hostname")}) {
        EXPECT_FALSE(Fetch(url)) << url.toStdString();
        EXPECT_FALSE(Cache().GetValue(url));
    }
}

TEST_F(CachedAssets, AFailedHttpsDownloadIsTriedOverHttpAndNamedAfterThat)
{
    const QString plain = server.ServePicture("a");
    const QString secure = QString(plain).insert(4, 's');
    EXPECT_TRUE(Fetch(secure));
    EXPECT_TRUE(QFile::exists(PathOf(plain)));
    // The file lies under the hash of the plain address, yet asking by the secure one has to find
    // it.
    EXPECT_FALSE(Cache().LoadImage(secure).isNull());

    Fetch(secure);
    // Two fetches of the secure address make two requests: the file named after the plain address
    // does not spare the second download.
    EXPECT_EQ(server.Count("a"), 2);
}

TEST_F(CachedAssets, OnlyATimeoutIsTriedAgainAndThatAtMostThreeTimes)
{
    constexpr double TIMEOUT = 120;
    const Reply never = Reply::Held();
    // An attempt times out after 120 seconds, and up to three more follow. In "late" three
    // attempts run out, 360 seconds, and the fourth brings the picture; in "never" all four run
    // out, 480 seconds. With "never-secure" the failed https attempt adds neither a counted
    // request nor waiting time. In "timeout-then-missing" the 404 on the second attempt ends it
    // after 120 seconds.
    const struct {
        const char* path;
        std::vector<Reply> replies; ///< in turn, the last one for good
        bool isSecure;
        int requests;
        double seconds;
        bool isFetched;
    } cases[] = {
        {"late", {never, never, never, Reply::Picture()}, false, 4, 3 * TIMEOUT, true},
        {"never", {never}, false, 4, 4 * TIMEOUT, false},
        {"never-secure", {never}, true, 4, 4 * TIMEOUT, false},
        {"timeout-then-missing", {never, {.status = 404}}, false, 2, TIMEOUT, false},
        {"missing", {{.status = 404}}, false, 1, 0, false},
        {"unavailable", {{.status = 503}}, false, 1, 0, false},
        {"cut-short", {{.body = "0123456789", .fault = Fault::CutShort}}, false, 1, 0, false},
    };
    for (const auto& [path, replies, isSecure, requests, seconds, isFetched] : cases) {
        SCOPED_TRACE(path);
        // The replies are queued in turn, and then the last one is set for good, so a single entry
        // such as {never} answers all four attempts.
        for (const Reply& reply : replies) server.Once(path, reply);
        server.On(path, replies.back());
        const QString url = isSecure ? server.Url(path).insert(4, 's') : server.Url(path);
        const double start = Engine::Clock::Now();
        std::optional<bool> result;
        Cache().EnqueueOneResAndWait(&owner, url, url, [&](bool success) { result = success; });
        // Five timeouts are 600 seconds, which leaves room beyond the longest case of 480.
        ASSERT_TRUE(WaitUntil([&] { return result.has_value(); }, 5 * TIMEOUT));
        EXPECT_NEAR(Engine::Clock::Now() - start, seconds, 1);
        EXPECT_EQ(*result, isFetched);
        EXPECT_EQ(server.Count(path), requests);
    }
}

TEST_F(CachedAssets, DownloadsRunSideBySideAndLeaveRoomForCalls)
{
    constexpr int FILES = 24;
    QStringList urls;
    // The number behind the question mark makes 24 different addresses of one path, so a single
    // held reply covers them.
    for (int file = 0; file < FILES; ++file) urls.append(server.Url(QString("slow?%1").arg(file)));
    server.On("slow", Reply::Held());
    StartBatch(urls);
    bool isAnswered = false;
    ClientServerManager::SendServerCall<QString>(&owner, {.Uri = server.Url("call"), .Method = "GET"},
                                                 [&](const QString&, int) { isAnswered = true; });
    Settle();
    // All 24 downloads are open at the same moment, and the call has still been answered beside
    // them.
    EXPECT_EQ(server.HeldCount(), FILES);
    EXPECT_TRUE(isAnswered);
}

TEST_F(CachedAssets, ADownloadThatCannotBeWrittenHasFailedAndSparesTheOldFile)
{
    const QString url = server.Url("a");
    FillDiskFor(PathOf(url));
    EXPECT_FALSE(Fetch(url));
    EXPECT_FALSE(Cache().GetValue(url));
    EXPECT_TRUE(Shows(DISK_FULL));

    server.Once("a", Reply::Ok("old"));
    // Stored as EXPIRATION_NO_CACHE, so the next Fetch() has to download again and meets the full
    // disk, instead of being served from the cache. That this one succeeds shows the earlier block
    // no longer holds.
    EXPECT_TRUE(Fetch(url, EXPIRATION_NO_CACHE));
    FillDiskFor(PathOf(url));
    EXPECT_FALSE(Fetch(url));
    EXPECT_EQ(Cache().GetTextAsset(url), "old");
}

TEST_F(CachedAssets, AnIndexThatCannotBeWrittenStaysAsItWas)
{
    Fetch(server.Url("a"));
    const auto before = Storage::Read(IndexPath());
    FillDiskFor(IndexPath());
    // Only the write of the index is refused. The download of b still counts as a success, while
    // the index on disk keeps the bytes it had with a alone.
    EXPECT_TRUE(Fetch(server.Url("b")));
    EXPECT_TRUE(Shows(DISK_FULL));
    EXPECT_EQ(Storage::Read(IndexPath()), before);
}

TEST_F(CachedAssets, LowSpaceIsMentionedAndTheFileWrittenAllTheSame)
{
    // One mebibyte is little enough for the warning, but not for a refusal.
    phone.freeBytes = 1024 * 1024;
    EXPECT_TRUE(Fetch(server.Url("a")));
    EXPECT_TRUE(Shows("Running out of space"));
    EXPECT_TRUE(Cache().HasFile(server.Url("a")));
}

TEST_F(CachedAssets, NoFileNameLeavesTheCacheFolder)
{
    const QString outside = DataPath("outside");
    Storage::WriteAtomically(outside, "precious");
    // The names climb out of the folder, are absolute, or are the parent folder itself.
    // EXPIRATION_NO_CACHE makes each round download and write again, and "{}" is the server's
    // answer for a path that was given no reply.
    for (const QString& name : {QString("../outside"), outside, QString("..")}) {
        EXPECT_TRUE(Fetch(server.Url("a"), EXPIRATION_NO_CACHE, name));
        EXPECT_EQ(Cache().GetTextAsset(server.Url("a")), "{}");
    }

    // Now the outside path comes from the index and not from a caller, so that reading and
    // deleting by an entry are held to the same rule.
    Storage::WriteAtomically(IndexPath(), R"({"evil": {"fileName": "../outside", "expirationDays": -1}})");
    Launch();
    EXPECT_EQ(Cache().GetTextAsset("evil"), std::nullopt);
    Cache().DeleteAsset("evil", true);
    EXPECT_EQ(Storage::Read(outside), "precious");
}

TEST_F(CachedAssets, WipingEmptiesTheDataFolderAndFollowsNoLink)
{
    const QString url = CachedPicture("a", {4, 4});
    // Brings the picture into memory too, so that the last check can tell whether wiping dropped
    // it there as well.
    Cache().LoadSprite(url);
    Storage::WriteAtomically(ScratchPath("elsewhere/file"), "precious");
    Storage::WriteAtomically(DataPath(".hidden"), "");
    // One link lies at the top and one inside the cache folder, which exists by now because a
    // picture was fetched. The links have to go, while the file behind them stays.
    for (const char* link : {"link", "res2/link"})
        ASSERT_TRUE(QFile::link(ScratchPath("elsewhere"), DataPath(link)));

    Cache().RemoveAllFiles();
    Settle();
    // Hidden has to be named, because isEmpty() leaves hidden entries out by default and would
    // miss the file .hidden.
    EXPECT_TRUE(
        QDir(DataPath()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
    EXPECT_EQ(Storage::Read(ScratchPath("elsewhere/file")), "precious");
    EXPECT_FALSE(Cache().GetValue(url));
    // With the file and the copy in memory gone, what comes back is a sprite of one pixel instead
    // of the 4 by 4 picture.
    EXPECT_EQ(Cache().LoadSprite(url).Texture().size(), QSize(1, 1));
}

TEST_F(CachedAssets, EvenATinyPictureHasOneSpriteUntilItsLastUserLetsGo)
{
    const QString url = CachedPicture("tiny", {8, 8});
    const Engine::Sprite sprite = Cache().LoadSprite(url);
    EXPECT_EQ(sprite.Texture().size(), QSize(8, 8));
    Cache().IncRefCntSprite(sprite);
    Cache().RemoveFromMemory(sprite);
    EXPECT_EQ(Cache().LoadSprite(url), sprite);

    // Two loads and one IncRefCntSprite() stand against one release so far, which leaves two
    // users. They let go by address here, and the next load has to make a new sprite.
    Cache().RemoveFromMemory(url, false);
    Cache().RemoveFromMemory(url, false);
    EXPECT_NE(Cache().LoadSprite(url), sprite);
}

TEST_F(CachedAssets, PicturesDecodedAheadAreTakenFromMemoryAndABadOneIsLeftToItsFirstUser)
{
    const QString picture = CachedPicture("picture", {30, 20});
    server.On("bad", {.body = "<html>", .contentType = "image/png"});
    const QString bad = server.Url("bad");
    Fetch(bad);

    int decoded = 0;
    Cache().DecodeAhead(&owner, {picture, bad, server.Url("never-fetched")}, [&] { ++decoded; });
    // While something is left to decode, the callback does not run inside the call. It then comes
    // once for the whole list, even though one picture is bad and another has no file.
    EXPECT_EQ(decoded, 0);
    Settle();
    EXPECT_EQ(decoded, 1);
    Cache().DecodeAhead(&owner, {picture}, [&] { ++decoded; });
    EXPECT_EQ(decoded, 2) << "nothing was left to decode";

    // With the file gone, the right size can only come from the picture decoded ahead.
    ASSERT_TRUE(QFile::remove(PathOf(picture)));
    EXPECT_EQ(Cache().LoadSprite(picture).Texture().size(), QSize(30, 20));
    EXPECT_TRUE(Cache().LoadImage(bad).isNull());
    Settle();
    EXPECT_THAT(LastReport(), HasSubstr("AssetCache:LoadImage(III)"));
}

TEST_F(CachedAssets, APictureAskedForWhileItIsDecodedIsWaitedForAndOneLeftUntakenCanBeLetGo)
{
    const QString first = CachedPicture("first", {30, 20});
    const QString second = CachedPicture("second", {10, 10});
    QStringList done;
    Cache().DecodeAhead(&owner, {first}, [&] { done.append("first"); });
    Cache().DecodeAhead(&owner, {first}, [&] { done.append("again"); });
    // The second call joins the decoding already under way instead of starting another, and still
    // gets its own callback.
    EXPECT_EQ(Engine::DecodingInPool(), 1) << "decoded once";
    // This list is done only when both pictures are, including the one that earlier calls started.
    Cache().DecodeAhead(&owner, {second, first}, [&] { done.append("both"); });
    EXPECT_THAT(done, IsEmpty());
    ASSERT_TRUE(WaitUntil([&] { return done.size() == 3; }));
    EXPECT_EQ(done.first(), "first");

    // Without the files, a sprite has to come from memory, and a picture no longer held there
    // gives the placeholder.
    ASSERT_TRUE(QFile::remove(PathOf(first)) && QFile::remove(PathOf(second)));
    EXPECT_EQ(Cache().LoadSprite(first).Texture().width(), 30);
    // LoadSprite() has taken the first picture but not the second, so only the second is dropped.
    Cache().ForgetUntaken({first, second});
    const Engine::Sprite placeholder = Engine::Sprite::Blank();
    EXPECT_EQ(Cache().LoadSprite(second, placeholder), placeholder);
    EXPECT_EQ(Cache().LoadSprite(first).Texture().width(), 30) << "a picture in use stays";
}

TEST_F(CachedAssets, APictureThatGoesWhileItIsDecodedIsNotTaken)
{
    const QString url = CachedPicture("picture", {30, 20});
    bool isDecoded = false;
    Cache().DecodeAhead(&owner, {url}, [&] { isDecoded = true; });
    // No time has passed since the decoding began, so its result arrives after the file is gone.
    // The callback still has to come, or whoever waits for it would hang, but the result must not
    // be kept.
    Cache().DeleteAsset(url, true);
    ASSERT_TRUE(WaitUntil([&] { return isDecoded; }));
    const Engine::Sprite placeholder = Engine::Sprite::Blank();
    EXPECT_EQ(Cache().LoadSprite(url, placeholder), placeholder);
}

TEST_F(CachedAssets, AFileIsReadWholeWhetherOrNotItFitsTheSharedBuffer)
{
    // The contents are one byte shorter than the buffer, exactly as long, and one byte longer. The
    // question marks would show if the unused end of the buffer were returned with "abc".
    QByteArray buffer(4, '?');
    for (const char* content : {"abc", "abcd", "abcde"}) {
        Storage::WriteAtomically(ScratchPath("file"), content);
        EXPECT_EQ(Utils::File_ReadAllBytes(ScratchPath("file"), buffer), content);
    }
}

TEST_F(CachedAssets, AnUnreadablePictureIsReportedAndForgotten)
{
    // 20000 by 20000 is 400 million pixels, which at 4 bytes each would take 1.6 GB. Being of one
    // colour they compress into a far smaller file, so the size on disk gives no hint of it.
    QImage vast(20000, 20000, QImage::Format_Mono);
    vast.fill(0);
    ASSERT_TRUE(vast.save(ScratchPath("vast.png")));

    // In turn: no picture at all, the first 60 bytes of a real one, and a whole file whose picture
    // is too large.
    for (const QByteArray& file : {QByteArray("<html>"), Reply::Picture({64, 64}).body.left(60),
                                   Storage::Read(ScratchPath("vast.png")).value()}) {
        SCOPED_TRACE(file.size());
        server.ForgetRequests();
        server.On("a", {.body = file, .contentType = "image/png"});
        const QString url = server.Url("a");
        Fetch(url);
        EXPECT_TRUE(Cache().LoadImage(url).isNull());
        Settle();
        ASSERT_EQ(server.Count(REPORTS), 1);
        EXPECT_THAT(LastReport(), HasSubstr("AssetCache:LoadImage(III)"));
        // Both the file and its entry have to go. The next round uses the same address and relies
        // on this to download its own content.
        EXPECT_FALSE(QFile::exists(PathOf(url)));
        EXPECT_EQ(Storage::Read(IndexPath()), "{}\n");
    }
}

TEST_F(CachedAssets, ASlotShowsOnlyThePictureAskedForLast)
{
    PictureSlot slot(nullptr);
    // The first picture is held back until the second one is showing, so its late arrival must not
    // replace what was asked for afterwards.
    Reply late = Reply::Picture({10, 10});
    late.fault = Fault::Hold;
    server.On("late", late);
    slot.Fetch(server.Url("late"));
    slot.Fetch(server.ServePicture("wide", {40, 20}));
    Settle();
    server.Release();
    Settle();
    EXPECT_EQ(slot.GetSprite().Texture().size(), QSize(40, 20));
    EXPECT_EQ(slot.AspectRatio(), 2);

    // The server has no picture under this path, so the slot is switched off. Its sprite stays the
    // one it had.
    slot.FetchOrHide(server.Url("no-picture"));
    Settle();
    EXPECT_FALSE(slot.IsActive());
    EXPECT_EQ(slot.GetSprite().Texture().size(), QSize(40, 20));
}

TEST_F(CachedAssets, LayersAreStretchedAndBlendedOverTheFirstThatExists)
{
    // The missing layer is skipped, so the body sets the size of 32 by 64, and the veil of 4 by 4
    // is stretched to it. The last pixel is checked because an unstretched veil would not reach
    // it. An alpha of 128 out of 255 leaves about 127 of the red and adds about 128 of blue; the
    // tolerance of 2 allows for rounding.
    const QImage merged = TextureMerger::MergeCached({"missing", CachedPicture("body", {32, 64}, Qt::red),
                                                      CachedPicture("veil", {4, 4}, QColor(0, 0, 255, 128))});
    ASSERT_EQ(merged.size(), QSize(32, 64));
    const QColor corner = merged.pixelColor(31, 63);
    EXPECT_NEAR(corner.red(), 127, 2);
    EXPECT_NEAR(corner.blue(), 128, 2);
    EXPECT_EQ(corner.alpha(), 255);
    EXPECT_TRUE(TextureMerger::MergeCached({"missing"}).isNull());
}

} // namespace
} // namespace Quillory::Testing
