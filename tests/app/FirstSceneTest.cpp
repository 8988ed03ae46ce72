/*
 * Checks how the first scene puts off building its screens: a placeholder stands where each such
 * screen belongs, and the screen is built through the placeholder's MakeHere() or when its own
 * Instance() is first asked for. OnDemand::Waiting() is the shared list of unused placeholders
 * that the tests read before and after. The last test compares the imports of the bundled QML
 * layouts with the modules named for the first scene.
 */
#include "app/Application.h"
#include "platform/device/Storage.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/OnDemand.h"
#include "platform/engine/Scene.h"
#include "screens/settings/SettingScreen.h"
#include "tests/support/GameTest.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace Quillory::Testing {
namespace {

namespace Storage = Device::Storage;
using Engine::OnDemand;
using Engine::Scene;
using Screens::Settings::SettingScreen;

/// The screens that a launch does not show wait in the first scene until they are asked for.
class FirstScene : public GameTest {};

TEST_F(FirstScene, EachScreenThatWaitsIsOfItsClassAndIsMadeWhereTheSceneListsIt)
{
    // This list is a snapshot, while Waiting() is asked again in the loop, because making one
    // screen can take others off the waiting list.
    const QList<OnDemand*> places = OnDemand::Waiting();
    ASSERT_GE(places.size(), 9);
    for (OnDemand* place : places) {
        SCOPED_TRACE(place->Type().toStdString());
        // One that another screen needs has been made with it.
        if (!OnDemand::Waiting().contains(place)) continue;
        const QQuickItem* made = place->MakeHere();
        const QList<QQuickItem*> siblings = place->parentItem()->childItems();
        // Qt Quick paints siblings of equal z in child order, so the screen must directly follow
        // its placeholder: with the placeholder at index 3, the screen belongs at 4.
        EXPECT_EQ(siblings.indexOf(made), siblings.indexOf(place) + 1);
        EXPECT_FALSE(made->isVisible());
    }
    EXPECT_THAT(OnDemand::Waiting(), testing::IsEmpty());
}

TEST_F(FirstScene, AScreenIsMadeOnceWhenItIsFirstAskedFor)
{
    EXPECT_THAT(Engine::FindInChildren<SettingScreen>(Scene::Instance()->Root()), testing::IsEmpty());
    SettingScreen* settings = SettingScreen::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(SettingScreen::Instance(), settings);
    EXPECT_THAT(Engine::FindInChildren<SettingScreen>(Scene::Instance()->Root()),
                testing::ElementsAre(settings));

    Kill();
    EXPECT_EQ(SettingScreen::Instance(), nullptr);
}

TEST_F(FirstScene, APlaceWhoseLayoutFailsOrMakesAnotherClassStillWaits)
{
    for (const char* layout : {"Quillory/UI/Missing.qml", "Quillory/UI/Label.qml"}) {
        SCOPED_TRACE(layout);
        auto* place = qobject_cast<OnDemand*>(
            Create(QString(R"(OnDemand { type: "SettingScreen"; layout: "%1" })").arg(layout)));
        EXPECT_THROW(place->MakeHere(), Engine::Failure);
        EXPECT_TRUE(OnDemand::Waiting().contains(place));
        delete place;
    }
    ForgetLog();
}

TEST_F(FirstScene, EveryModuleThatALayoutImportsIsImportedBeforeTheWindowIsSetUp)
{
    const QStringList modules = Application::FIRST_SCENE.modules;
    // The multiline option lets ^ match at each line start. From "import QtQuick 2.15" the capture
    // is "QtQuick", while an import of a quoted path does not match at all.
    const QRegularExpression importLine(R"(^import\s+([\w.]+))", QRegularExpression::MultilineOption);
    int layouts = 0;
    for (QDirIterator file(":/qml/Quillory", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
         file.hasNext();) {
        const QString path = file.next();
        ++layouts;
        for (const QRegularExpressionMatch& line : importLine.globalMatch(Storage::Read(path).value()))
            EXPECT_TRUE(modules.contains(line.captured(1)))
                << path.toStdString() << " imports " << line.captured(1).toStdString();
    }
    // Without this lower bound the test would also pass if the resource folder were empty and the
    // loop checked nothing.
    EXPECT_GT(layouts, 100);
}

} // namespace
} // namespace Quillory::Testing
