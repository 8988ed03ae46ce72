/*
 * Exercises JSON records, atomic files, preferences, address opening and the desktop identifier
 * against the real device code. The JSON tests need no fixture and compare whole serialized texts,
 * so field order counts as well as values. The others use the shared game fixture, whose data
 * folder and simulated phone show what was really stored or opened.
 */
#include "platform/device/Device.h"
#include "platform/device/DesktopHost.h"
#include "platform/device/JsonRecord.h"
#include "platform/device/Preferences.h"
#include "platform/device/Storage.h"
#include "tests/support/GameTest.h"

#include <QDir>

namespace Quillory::Testing {
namespace {

using namespace Device;
using DeviceLayer = GameTest;

struct Inner {
    int count = 0;
    JSON_RECORD(count)
};

struct Outer : Inner {
    // The trailing underscore keeps the name clear of the C++ keyword; in JSON the field is plain
    // "default".
    QString default_;
    bool flag = false;
    std::optional<Inner> inner;
    std::vector<int> list;
    JSON_RECORD_EXTENDS(Inner, default_, flag, inner, list)
};

TEST(JsonRecords, AreReadLenientlyAndWrittenInTheirOwnOrder)
{
    // Odd values are converted where they can be: "7" becomes 7, 1e99 is clamped to 2147483647, 12
    // becomes "12" and 1 becomes true. The text "x" leaves the count at 0, and an empty array for
    // a record yields a default record, while null yields none.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"unknown":[1],"inner":null})",
         R"({"count":0,"default":"","flag":false,"inner":null,"list":[]})"},
        {R"({"list":["7",1e99],"inner":[],"flag":1,"default":12,"count":"x"})",
         R"({"count":0,"default":"12","flag":true,"inner":{"count":0},"list":[7,2147483647]})"},
    };
    for (const auto& [text, written] : cases)
        EXPECT_EQ(Json::Serialize(*Json::Deserialize<Outer>(text)), written);

    for (const char* text : {"", "{", "5", R"({"list":{}})", R"({"count":[1]})", R"({"inner":3})", "[1e999]"})
        EXPECT_THROW(Json::Deserialize<Outer>(text), Json::Error) << text;
}

TEST(JsonRecords, DepthIsBoundedButBracketsInTextsDoNotCount)
{
    EXPECT_THROW(Json::Parse(QByteArray(200000, '[') + QByteArray(200000, ']')), Json::Error);
    // The text starts with an escaped quote; a scanner that took it for the closing quote would
    // count the 1000 brackets after it as depth.
    EXPECT_NO_THROW(Json::Parse(R"(["\")" + QByteArray(1000, '[') + R"("])"));
}

TEST_F(DeviceLayer, AFailedWriteLeavesTheOldFileAndSaysWhenTheDiskIsFull)
{
    const QString path = DataPath("folder/file");
    Storage::WriteAtomically(path, "old");
    EXPECT_FALSE(QFileInfo(DataPath()).permission(QFile::ReadOther));

    FillDiskFor(path);
    try {
        Storage::WriteAtomically(path, "new", Storage::Flush::Yes);
        ADD_FAILURE();
    } catch (const Storage::WriteError& error) {
        EXPECT_TRUE(error.isDiskFull);
    }
    EXPECT_EQ(Storage::Read(path), "old");
    // The failed attempt may leave no partial file beside the old one.
    EXPECT_EQ(QDir(DataPath("folder")).entryList(QDir::Files | QDir::System), QStringList{"file"});
}

TEST_F(DeviceLayer, NothingIsWrittenWhileStorageIsSealed)
{
    Storage::SetSealed(true);
    Storage::WriteAtomically(DataPath("file"), "content");
    Preferences::SetInt("key", 1);
    EXPECT_FALSE(QFile::exists(DataPath("file")));
    EXPECT_FALSE(Preferences::HasKey("key"));
}

TEST_F(DeviceLayer, OpensOnlyWebAndStoreAddresses)
{
    const QStringList allowed = {"https://example.invalid/a", "http://example.invalid",
                                 "market://details?id=x"};
    for (const QString& address : allowed + QStringList{"file:///etc/passwd", "javascript:1", "/bin/sh", ""})
        OpenAddress(address);
    EXPECT_EQ(phone.openedAddresses, allowed);
}

TEST_F(DeviceLayer, ADesktopKeepsItsIdentifierOutsideTheGamesData)
{
    const QString first = DesktopHost().UniqueIdentifier();
    // The identifier must survive this, so it cannot live in the folder that is emptied here.
    Storage::RemovePersistentData();
    EXPECT_EQ(first.size(), 32);
    EXPECT_EQ(DesktopHost().UniqueIdentifier(), first);
}

} // namespace
} // namespace Quillory::Testing
