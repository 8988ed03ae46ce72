/*
 * Builds a chapter document from a fixed skeleton and fills it with dialogs that a callback makes
 * from their index; SpokenLine has the shape of such a callback.
 */
#include "tests/support/LongChapter.h"

namespace Quillory::Testing {

Json::Value LongChapter(const char* mode, int count, int perSequence,
                        const std::function<Json::Value(int index)>& dialog)
{
    Json::Value chapter = Json::Parse(R"({
        "infos": {"userData": {"game_id": 1, "choices": [], "inputs": {"username": "Robin"},
                               "chapters": [{"sequence_num": 1, "plan_num": 1, "dialog_num": 0, "completed": 0}]}},
        "chapter": {"id": 1, "slug": "long"},
        "assets": {"actors": [], "backgrounds": [], "objects": []},
        "scenario": {"sequences": []}})");
    chapter["chapter"]["mode"] = mode;

    Json::Value& sequences = chapter["scenario"]["sequences"];
    for (int index = 0; index < count; ++index) {
        // Index 0 opens a sequence too, so back() below always has one. With count 5 and
        // perSequence 2, the sequences hold 2, 2 and 1 dialogs. perSequence must not be 0.
        if (index % perSequence == 0)
            sequences.push_back(Json::Parse(
                R"({"title": "place", "variant": "day", "plans": [{"mode": "default", "dialogs": []}]})"));
        sequences.back()["plans"][0]["dialogs"].push_back(dialog(index));
    }
    return chapter;
}

Json::Value SpokenLine(int index)
{
    // The index makes each text distinct; "username" is also the input that LongChapter sets to
    // "Robin".
    const std::string text = "Line " + std::to_string(index) + ", [username], and the tide is still rising.";
    return {{"type", "actor"},
            {"id", "1"},
            {"name", "Wren"},
            {"emotion", "stay"},
            {"display", Json::Value::array({{{"text", text}}})}};
}

} // namespace Quillory::Testing
