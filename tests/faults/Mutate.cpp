/*
 * Changes real documents of the development server at random places and feeds them to the code
 * that reads them. RealDocuments collects the originals once, with pointers to their nodes. Each
 * round Mutate swaps some nodes for the results of Mutant, hands the tree to Read, which sends
 * chapters on to Play, and swaps the originals back. A refusal by Engine::Failure is counted;
 * another exception leaves Mutate and ends the run.
 */
#include "core/GameManager.h"
#include "platform/device/Storage.h"
#include "story/engine/StoryParser.h"
#include "tests/faults/Faults.h"
#include "tests/support/Harness.h"
#include "tests/support/SampleServer.h"

#include <iostream>

namespace Quillory::Faults {
namespace {

using namespace Testing;

constexpr int ACTIONS_PER_CHAPTER = 12;

enum class Kind { SignIn, Chapter, Callbacks };

struct Document {
    Kind kind;
    Json::Value tree;
    /// Every node but the root. A mutation is undone before the next, so they stay valid.
    std::vector<Json::Value*> nodes;

    void ListNodes(Json::Value& node)
    {
        if (!node.is_structured()) return;
        for (Json::Value& child : node) {
            nodes.push_back(&child);
            ListNodes(child);
        }
    }
};

std::vector<Document> RealDocuments()
{
    const SampleServer server;
    const QString base = server.ApiPath().mid(1);
    QString token;
    // Captures token by reference, so the sign-in goes out with an empty one and the later calls
    // with the token it brought.
    const auto ask = [&](const char* method, const QString& path, const QString& body = {}) {
        return Json::Parse(
            server.Relay({method, base + path, {{"authorization", "Bearer " + token}}, body}).body);
    };

    std::vector<Document> documents = {{Kind::SignIn, ask("POST", "auth/join", R"({"udid": "mutant"})")}};
    token = Json::Text(documents[0].tree.at("payload"), "token");
    for (const int story : {1, 2, 3}) {
        Json::Value chapter = ask("PUT", QString("story/%1/play").arg(story)).at("payload");
        // The parser would download the avatar from whatever address a mutation made.
        chapter.erase("avatar");
        documents.push_back({Kind::Chapter, chapter});
    }
    const auto events = Device::Storage::Read((DevServer::DefaultContentDir() / "events.json").c_str());
    const Json::Value eventsByName = Json::Parse(events.value());
    for (const auto& event : eventsByName.items())
        documents.push_back({Kind::Callbacks, ask("POST", QString("rewards/events/") + event.key().c_str())});

    // Comes last because a copied Document keeps pointers into the tree it was copied from.
    // Returning the vector does not move the nodes.
    for (Document& document : documents) document.ListNodes(document.tree);
    return documents;
}

Json::Value Mutant(QRandomGenerator& random, const Json::Value& original, Document& document)
{
    static const Json::Value oddities =
        Json::Parse(R"([null, true, 0, -1, 1, 2, 2147483647, -2147483648, 1e300, 0.5,
        18446744073709551615, "", "x", "-1", "99999999999999999999", "[username]", "goto", "end", "me", "wear",
        [], [[]], [null], [{}], {}, {"type": "compare"}])");
    // Six in ten become an oddity and two a copy of some node in the document. The last two lose
    // one child, unless there is none to lose: then they get a copy as well.
    const int dice = random.bounded(10);
    if (dice < 6) return Pick(random, oddities);
    if (dice < 8 || !original.is_structured() || original.empty()) return *Pick(random, document.nodes);

    Json::Value shorter = original;
    shorter.erase(std::next(shorter.begin(), random.bounded(int(shorter.size()))));
    return shorter;
}

void Play(QRandomGenerator& random, const Json::Value& chapter)
{
    Story::StoryParser parser(chapter);
    parser.GetAllImageAssets();
    const auto nothing = [] {};
    for (int action = 0; action < ACTIONS_PER_CHAPTER; ++action) {
        // Eight cases for four special actions: each of these comes once in eight draws, a tap in
        // half of them.
        switch (random.bounded(8)) {
        case 0: parser.ProcessInput("[username]", nothing); break;
        case 1: parser.ProcessChoice(random.bounded(4), nothing); break;
        case 2: parser.ProcessInventory(random.bounded(4), nothing); break;
        case 3: parser.ProcessWear({}, nothing); break;
        default: parser.ProcessTap(nothing);
        }
    }
    parser.BuildSavedJson(false);
}

void Read(QRandomGenerator& random, Kind kind, const Json::Value& tree)
{
    if (kind == Kind::Chapter) return Play(random, tree);
    AppData::RootObject reply;
    Json::Read(tree, reply);
    GameManager::GetGameData().UpdateUserStats(Json::Member(Json::Member(tree, "payload"), "user"));
}

/// So that a dozen actions reach any part of the script.
void PlaceCursorAtRandom(QRandomGenerator& random, Json::Value& chapter)
{
    // Has to run before the mutations, as it counts on the real shape, where each list has an
    // element to draw.
    const Json::Value& sequences = chapter["scenario"]["sequences"];
    const int sequence = random.bounded(int(sequences.size()));
    const int plan = random.bounded(int(sequences[sequence]["plans"].size()));
    Json::Value& cursor = chapter["infos"]["userData"]["chapters"][0];
    // Sequences and plans count from 1, dialogs from 0: index 2 becomes sequence_num 3.
    cursor["sequence_num"] = sequence + 1;
    cursor["plan_num"] = plan + 1;
    cursor["dialog_num"] = random.bounded(int(sequences[sequence]["plans"][plan]["dialogs"].size()));
}

} // namespace

void Mutate(QRandomGenerator& random, int count)
{
    Harness game;
    game.Launch();
    std::vector<Document> documents = RealDocuments();
    int refused = 0;

    for (int round = 0; round < count; ++round) {
        // The sign-in document and the three chapters come first, and get half of the rounds.
        Document& document = random.bounded(2) ? documents[random.bounded(4)] : Pick(random, documents);
        if (document.kind == Kind::Chapter) PlaceCursorAtRandom(random, document.tree);

        // Moving a value leaves its children where they are, so the listed nodes outlive the swaps.
        std::vector<std::pair<Json::Value*, Json::Value>> originals;
        // Makes 1, 2, 4, 8 or 16 changes, each as likely, so light damage is tried as often as
        // heavy damage.
        for (int left = 1 << random.bounded(5); left > 0; --left) {
            Json::Value* node = Pick(random, document.nodes);
            // Mutant returns its value before the swap takes place, so a node can receive a copy
            // of its own parent without forming a cycle.
            originals.emplace_back(node, std::exchange(*node, Mutant(random, *node, document)));
        }
        try {
            // One round in twenty also spoils a byte of the mutated text, to try Parse as well.
            if (random.bounded(20) == 0) {
                QByteArray text = Json::Compact(document.tree).toUtf8();
                Pick(random, text) = char(random.bounded(256));
                Read(random, document.kind, Json::Parse(text));
            } else {
                Read(random, document.kind, document.tree);
            }
        } catch (const Engine::Failure&) {
            // Refusing a document is right. Any other exception is a fault.
            ++refused;
        }
        // Undone from the last to the first. A node hit twice, from A to B to C, gets B back and
        // then A; the other way round it would stay at B and spoil later rounds.
        for (; !originals.empty(); originals.pop_back())
            *originals.back().first = std::move(originals.back().second);
        game.ForgetLog();
    }
    // A short run may be refused throughout by chance, so it is not judged.
    if (count > 100 && refused == count)
        throw Engine::Failure("Every document was refused, so little was tried");
    std::cout << refused << " refused, " << count - refused << " read\n";
}

} // namespace Quillory::Faults
