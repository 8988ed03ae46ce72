/*
 * Lets a test write the dialogs of a chapter as JSON text and play them on the real story player.
 * Line and Media produce single dialogs, Play wraps them into a complete document and opens it,
 * and Press, Tap and Leave act on the screen and wait for the result. SetUp signs in and puts a
 * plain page on the scene stack first, so the story is never the only scene.
 */
#pragma once

#include "core/GameManager.h"
#include "story/engine/StoryPlayer.h"
#include "tests/support/GameTest.h"
#include "ui/BackStackManager.h"

namespace Quillory::Testing {

/// Plays a chapter of one plan, written in the test, on the real story screen.
class ScriptedChapter : public GameTest {
protected:
    // The defaults let a test name just the fields it cares about. The entries of dialogs and
    // objects are finished JSON and are inserted as they are.
    struct Chapter {
        QString mode;
        QStringList dialogs;
        int gameId = 1;
        int chapterId = 11;
        QString partner = "Juno";
        QString thumbnail;
        QString objects;
    };

    void SetUp() override
    {
        GameTest::SetUp();
        SignIn();
        auto* page =
            qobject_cast<UI::CustomCanvasSceneObject*>(Create("CustomCanvasSceneObject { Item {} }"));
        UI::BackStackManager::Instance()->PushScene(page, true);
    }

    static Story::StoryPlayer* Player() { return Story::StoryPlayer::Instance(); }
    static UserProfile& User() { return *GameManager::GetGameData().User; }
    static bool IsStoryOnTop() { return UI::BackStackManager::Instance()->PeekScene() == Player(); }

    // The text goes into the JSON unescaped, so a quote or backslash in it must already be escaped
    // by the caller.
    static QString Line(const QString& type, const QString& text)
    {
        return QString(R"({"type": "%1", "name": "Juno", "display": [{"text": "%2"}]})").arg(type, text);
    }

    // The price is used twice: 3 gives the token "t3" and the purchase value 3, so a request can
    // be traced to its picture.
    static QString Media(const QString& type, const QString& file = {}, int price = 0)
    {
        return QString(R"({"media": {"type": "%1", "params": {"file": "%2", "token": "t%3"}},
                           "display": [{"onclick": [{"action": "purchase", "params": {"value": %3}}]}]})")
            .arg(type, file, QString::number(price));
    }

    void Play(const Chapter& chapter)
    {
        // One call of arg fills all places in a single pass, so a "%1" inside a dialog is left
        // alone. That form takes strings, hence QString::number. The saved position points at the
        // first dialog: sequences and plans count from 1, dialogs from 0.
        const QString document =
            QString(R"({"chapter": {"id": %1, "slug": "one", "mode": "%2"},
                "scenario": {"sequences": [{"plans": [{"dialogs": [%3]}]}]},
                "assets": {"objects": [%4]}, "topbar": {"title": "%5", "thumb": "%6"},
                "infos": {"userData": {"game_id": %7, "inputs": {}, "choices": [],
                    "chapters": [{"sequence_num": 1, "plan_num": 1, "dialog_num": 0}]}}})")
                .arg(QString::number(chapter.chapterId), chapter.mode, chapter.dialogs.join(','),
                     chapter.objects, chapter.partner, chapter.thumbnail, QString::number(chapter.gameId));
        // The scene is pushed and set up in the callback, once Init has taken in the document.
        Player()->Init(Json::Parse(document), [] {
            UI::BackStackManager::Instance()->PushScene(Player(), true);
            Player()->SetupScene();
        });
        Advance(3);
    }

    void Leave()
    {
        PressBack();
        Settle();
    }

    /// Clicks, and waits for the fades and the typing that follow.
    void Press(const QString& nameOrText)
    {
        Click(nameOrText);
        Advance(2);
    }
    void Tap()
    {
        ClickAt({0.01, 0.3});
        Advance(2);
    }

    /// The picture that the newest item of that name shows.
    QImage PictureOf(const QString& name) const
    {
        const QQuickItem* item = Find(name);
        return item ? item->property("sprite").value<Engine::Sprite>().Texture() : QImage();
    }
    // One corner pixel is enough for pictures of a single color. Without a picture the result is
    // an invalid QColor, which equals no real one.
    QColor ColorOf(const QString& name) const
    {
        const QImage picture = PictureOf(name);
        return picture.isNull() ? QColor() : picture.pixelColor(0, 0);
    }
};

} // namespace Quillory::Testing
