#pragma once

#include "core/Shell.h"
#include "integrations/ads/MediationManager.h"
#include "platform/engine/Scene.h"
#include "screens/callbacks/CallbackPresenter.h"
#include "tests/support/GameTest.h"
#include "ui/BackStackManager.h"

namespace Quillory::Testing {

/// A signed-in game with one story, 12, and adverts, on a bare page.
class CallbackTest : public GameTest {
protected:
    static constexpr auto DOCUMENT = R"({
        "userAdProfile": {"ads": {"rewarded": true, "interstitial": true}},
        "screens": {"homepage": {"widgets": [{"type": "none", "items": [
            {"id": 12, "title": "Low Tide", "chapter_id": 34, "chapter": "The Keeper"}]}]}}})";
    static constexpr auto CLOSE = R"({"name": "close", "target": "self"})";

    void SetUp() override { Start(); }

    /// Also starts afresh between the rows of a table.
    void Start()
    {
        Launch();
        SignIn(DOCUMENT);
        page = PushPage();
        services.adverts.hasFill = true;
        MediationManager::Instance()->Init();
        Settle();
    }

    UI::CustomCanvasSceneObject* PushPage()
    {
        auto* screen = qobject_cast<UI::CustomCanvasSceneObject*>(
            Create("CustomCanvasSceneObject { id: page; anchors.fill: parent; property int taps: 0\n"
                   "MouseArea { anchors.fill: parent; onClicked: page.taps++ } }"));
        Stack()->PushScene(screen, true);
        return screen;
    }

    static UI::BackStackManager* Stack() { return UI::BackStackManager::Instance(); }

    /// Queues the callbacks as one reply would: the last is dispatched first.
    void Receive(const QStringList& callbacks)
    {
        std::vector<Base::Callback> list;
        Json::Read(Json::Parse("[" + callbacks.join(',') + "]"), list);
        Shell::Instance()->QueueCallbacks(list);
        Settle();
    }

    /// `data` is the inside of the data record.
    static QString Callback(const QString& type, const QString& data)
    {
        return QString(R"({"type": "%1", "data": {%2}})").arg(type, data);
    }

    /// A message with one button, "Go".
    static QString Message(const QString& ui, const QString& title, const QString& actions = CLOSE)
    {
        return Callback("message", QString(R"("ui": "%1", "title": "%2", "buttons": {"align": "vertical",
            "items": [{"title": "Go", "ui": {"mode": "rounded"}, "actions": [%3]}]})")
                                       .arg(ui, title, actions));
    }

    static QList<Screens::Callbacks::CallbackPresenter*> Presenters()
    {
        return Engine::FindInChildren<Screens::Callbacks::CallbackPresenter>(
            Engine::Scene::Instance()->Root());
    }

    UI::CustomCanvasSceneObject* page = nullptr;
};

} // namespace Quillory::Testing
