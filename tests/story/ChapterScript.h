#pragma once

#include "platform/device/Json.h"

/// Small chapter documents, written inline.
namespace Quillory::Testing::Script {

inline Json::Value Action(const char* action, const char* params)
{
    return {{"action", action}, {"params", Json::Parse(params)}};
}

inline const Json::Value END = Action("end", R"({"value":"chapter"})");
inline const Json::Value COUNT = Action("store", R"({"action":"increment","key":"n","value":1})");

using List = Json::Value::array_t;

inline Json::Value Entry(const char* text, List onclick = {}, int choice = 0)
{
    return {{"text", text}, {"choice", choice}, {"onclick", std::move(onclick)}};
}

inline Json::Value Dialog(const char* type, List display)
{
    return {{"type", type}, {"display", std::move(display)}};
}

inline Json::Value Line(const char* text, List onclick = {})
{
    return Dialog("narrative", List(1, Entry(text, std::move(onclick))));
}

/// Answers "Yes" (1), which has the actions, and "No" (2).
inline Json::Value Question(List onYes = {})
{
    return Dialog("me", {Entry("Yes", std::move(onYes), 1), Entry("No", {}, 2)});
}

inline Json::Value Plan(List dialogs, const char* mode = "default")
{
    return {{"mode", mode}, {"dialogs", std::move(dialogs)}};
}

/// Chapter 34, "one", of story 12, at its beginning. Each sequence is a list of plans.
inline Json::Value Chapter(const std::vector<List>& sequences)
{
    Json::Value document = Json::Parse(R"({
        "chapter": {"id": 34, "slug": "one"}, "assets": {}, "scenario": {"sequences": []},
        "infos": {"userData": {"game_id": 12, "choices": [], "inputs": {},
            "chapters": [{"sequence_num": 1, "plan_num": 1, "dialog_num": 0, "completed": 0}]}}})");
    for (const List& plans : sequences) document["scenario"]["sequences"].push_back({{"plans", plans}});
    return document;
}

inline Json::Value OnePlan(List dialogs, const char* mode = "default")
{
    return Chapter({List(1, Plan(std::move(dialogs), mode))});
}

} // namespace Quillory::Testing::Script
