/*
 * Walks the documents of the development server and checks that texts are filled in, callbacks
 * cover a fixed list, jumps and conditions name real places, and addresses lead to readable
 * pictures and sounds. PagesAndEvents follows actions from reply to reply, Files reads the same
 * content without a request, and ForEachValue visits the nested values of either. The last test
 * swaps in folders of its own and tries to name files outside them.
 */
#include "DevServerFixture.h"

#include "devserver/Documents.h"
#include "devserver/Files.h"

#include <QImage>

#include <set>

namespace DevServer::Testing {
namespace {

// Visits the value itself before its members, at every depth. Members of an object come without
// their keys, so a visitor that needs a key has to look from the parent.
void ForEachValue(const Json& document, const std::function<void(const Json&)>& visit)
{
    visit(document);
    if (document.is_structured())
        for (const Json& member : document) ForEachValue(member, visit);
}

class DevServerContent : public DevServerFixture {
protected:
    Content Files() const { return {options.contentDir, options.dictionariesDir, server->Origin()}; }

    /// The sign-in reply, and the reply to every "api" action that can be reached from it.
    Json PagesAndEvents(int language)
    {
        Json replies = Json::array({Join("first-device", language).body});
        std::set<std::string> called;
        // The array is both result and work list: replies added inside the loop are walked in
        // their turn, until no new address turns up.
        for (size_t i = 0; i < replies.size(); ++i) {
            // Walks a copy, because push_back may move the elements of replies while the visitor
            // still runs over one of them.
            ForEachValue(Json(replies[i]), [&](const Json& action) {
                // The address alone is the key, and insert runs only for "api" actions. Without
                // the set, two pages that link to each other would be fetched for ever.
                if (Member(action, "name") != "api" || !called.insert(action.at("url")).second) return;
                const Answer answer = Send(action.at("method"), action.at("url"));
                EXPECT_EQ(answer.status, 200) << action;
                replies.push_back(answer.body);
            });
        }
        replies.push_back(Send("GET", "ad/rewarded/backfill?os=android").Payload());
        return replies;
    }
};

TEST_F(DevServerContent, EveryDocumentIsFilledInEveryLanguage)
{
    std::set<Json> tabBars;
    for (int language = 1; language <= std::ssize(LOCALES); ++language) {
        const Json replies = PagesAndEvents(language);
        // In compact JSON a key or a closing brace follows each opening brace, so two in a row can
        // only stand inside a text that was not filled in.
        EXPECT_EQ(replies.dump().find("{{"), std::string::npos);
        tabBars.insert(replies[0].at("payload").at("tapbar"));
        const Content content = Files();
        User user;
        user.languageId = language;
        EXPECT_NO_THROW(Documents(content, user, 0).Fill(content.Document("endings")));
    }
    // Two languages with the same tab bar would fall together in the set, so this shows that the
    // texts do change.
    EXPECT_EQ(tabBars.size(), LOCALES.size());
}

TEST_F(DevServerContent, TheRewardsPageBringsEveryKindOfCallback)
{
    std::set<std::string> kinds;
    for (const Json& reply : PagesAndEvents(1))
        for (const Json& callback : Member(reply, "callbacks"))
            kinds.insert(ToText(callback.at("type")) + '/' + ToText(Member(callback.at("data"), "ui")));
    EXPECT_EQ(kinds, (std::set<std::string>{"message/popup",
                                            "message/notification",
                                            "message/fullscreen",
                                            "message/panel",
                                            "match/",
                                            "notification/",
                                            "notification-delete/",
                                            "adjust/",
                                            "screen/store",
                                            "screen/gamesheet",
                                            "screen/story",
                                            "screen/homepage",
                                            "ad/interstitial",
                                            "ad/rewarded",
                                            "bank/offer",
                                            "bank/product",
                                            "refresh/",
                                            "toonFX/",
                                            "incoming-call/",
                                            "in-app-rating/"}));
}

TEST_F(DevServerContent, NoScriptJumpsOrAsksAboutAPlaceThatDoesNotExist)
{
    const Content content = Files();
    for (const auto& [id, story] : content.Stories()) {
        std::set<Json> loggable;
        for (const Json& chapter : story.at("chapters")) {
            const Json& sequences = chapter.at("sequences");
            EXPECT_TRUE(content.Document("endings").contains(ToText(chapter.at("slug"))));
            for (size_t s = 0; s < sequences.size(); ++s) {
                for (size_t p = 0; p < sequences[s].at("plans").size(); ++p) {
                    ForEachValue(sequences[s]["plans"][p], [&](const Json& entry) {
                        // Scripts count sequences and plans from 1, the arrays from 0: s = 1 and p
                        // = 0 make sequence 2, plan 1.
                        Json place{{"chapter", chapter.at("slug")}, {"sequence", s + 1}, {"plan", p + 1}};
                        for (const Json& click : Member(entry, "onclick")) {
                            if (click.at("action") != "goto") continue;
                            for (const char* key : {"chapter", "sequence", "plan"})
                                place[key] = click["params"].at(key);
                            EXPECT_EQ(place["chapter"], chapter.at("slug"));
                            EXPECT_NO_THROW(sequences.at(ToInt(place["sequence"]) - 1)
                                                .at("plans")
                                                .at(ToInt(place["plan"]) - 1))
                                << place;
                        }
                        // After a goto, place holds the target, so an answer that jumps is
                        // recorded where it leads, and one that does not, where it stands.
                        place["choice"] = Member(entry, "choice");
                        if (entry.contains("text")) loggable.insert(place);
                    });
                }
            }
        }
        // Waits until all chapters of the story are collected, so that a condition can name a
        // choice from any of them. The match is exact: the text "2" is not the number 2.
        ForEachValue(story, [&](const Json& condition) {
            if (Member(condition, "type") != "choice") return;
            EXPECT_TRUE(loggable.contains(condition.at("params"))) << condition;
        });
    }
}

TEST_F(DevServerContent, EveryAddressOfTheServerResolves)
{
    const Content content = Files();
    std::set<std::string> addresses;
    ForEachValue({PagesAndEvents(1), content.Stories(), content.Document("endings")}, [&](const Json& value) {
        for (const Json& file : Member(value, "files"))
            addresses.insert(ToText(value.at("path_root")) + ToText(file.at("url")));
        const std::string text = ToText(value);
        if (text.starts_with(server->Origin()) && !text.ends_with('/')) addresses.insert(text);
    });
    // Guards against a walk that finds nothing, with which the loop below would pass untried.
    ASSERT_TRUE(addresses.contains(server->Origin() + "/art/lantern/wren-happy.png"));

    for (const std::string& address : addresses) {
        const auto file = Connect().Get(address.substr(server->Origin().size()));
        ASSERT_TRUE(file) << address;
        EXPECT_TRUE(address.ends_with(".wav")
                        ? file->body.starts_with("RIFF")
                        : !QImage::fromData(QByteArray::fromStdString(file->body), "PNG").isNull())
            << address;
    }
}

TEST_F(DevServerContent, NamesCannotLeaveTheirFolder)
{
    const std::filesystem::path root = folder.path().toStdString();
    options.contentDir = root / "content";
    options.dictionariesDir = root / "texts";
    std::filesystem::copy(DefaultContentDir(), options.contentDir, std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(options.contentDir / "art");
    std::filesystem::create_directories(options.dictionariesDir);
    // The files named outside lie beside both folders and exist in both formats, so a failed
    // request below means that the path was refused and not that nothing was there.
    for (const auto& stem :
         {options.contentDir / "art/inside", options.dictionariesDir / "fr-FR", root / "outside"}) {
        WriteFile(stem.string() + ".svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="3" height="2"/>)");
        WriteFile(stem.string() + ".json", R"({"YES":"Oui"})");
    }
    Restart();

    EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(Connect().Get("/art/inside.png")->body)).size(),
              QSize(3, 2));
    // Three ways out: plain dots, the same dots and slashes percent-encoded, and an absolute path.
    // From content/art, two steps up lead to the folder that holds outside.svg.
    for (const std::string& name : {std::string("../../outside"), std::string("%2e%2e%2f%2e%2e%2foutside"),
                                    (root / "outside").string()})
        EXPECT_EQ(Connect().Get("/art/" + name + ".png")->status, 404) << name;

    EXPECT_EQ(Send("GET", "translations/i18n/files/fr-FR").body.at("YES"), "Oui");
    EXPECT_EQ(Send("GET", "translations/i18n/files/xx-XX").body, Json::array());
    EXPECT_FALSE(Send("GET", "translations/i18n/files/..%2Foutside").body.contains("YES"));
}

} // namespace
} // namespace DevServer::Testing
