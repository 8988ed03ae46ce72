/*
 * Walks a chapter's script from one bookmark to another and adds up the prices of the answers
 * given on the way. Replay moves a Reader one step at a time; each step finds the entries whose
 * conditions hold, picks the logged answer, runs its actions and passes over lines with nothing to
 * show. The goal's logs supply the answers, but arrival is judged by position alone. Sequences and
 * plans count from 1, dialogs from 0.
 */
#include "devserver/Replay.h"

#include <algorithm>

namespace DevServer {
namespace {

// A script may loop, and then a bookmark that is never reached would be sought for ever.
constexpr int MAX_STEPS = 2000;

// Gives null outside the list, so lookups can be chained past the end of a script without checks
// in between.
const Json& Element(const Json& list, int index)
{
    static const Json none;
    return list.is_array() && index >= 0 && index < std::ssize(list) ? list[index] : none;
}

// A comparator other than these five texts gives false.
bool Compare(int left, const Json& comparator, int right)
{
    if (left < right) return comparator == "<" || comparator == "<=";
    if (left > right) return comparator == ">" || comparator == ">=";
    return comparator == "=" || comparator == "<=" || comparator == ">=";
}

class Reader {
public:
    Reader(const Json& chapter, Bookmark start) : chapter(chapter), at(std::move(start)) { SkipUnshown(); }

    // Once both are completed, the place within the chapter no longer matters.
    bool HasReached(const Bookmark& goal) const
    {
        if (at.completed != goal.completed) return false;
        return at.completed ||
               (at.sequence == goal.sequence && at.plan == goal.plan && at.dialog == goal.dialog);
    }

    const Bookmark& Position() const { return at; }

    /// Takes one step and gives the price of its answer; none when `goal` has logged no answer for it.
    std::optional<int> StepTowards(const Bookmark& goal)
    {
        // Only a "me" line with at least two shown entries asks for an answer. Otherwise the first
        // entry's actions run, if there is one, and the step is free.
        const Json entries = ShownEntries();
        if (Member(Dialog(), "type") != "me" || entries.size() < 2) {
            Act(Element(entries, 0));
            SkipUnshown();
            return 0;
        }

        // Inventory picks are logged among the variables, every other answer in the choice log.
        const bool isInventory = Member(entries.back(), "type") == "inventory";
        // The number of answers already logged is the index of the next: with two choices taken,
        // goal.choices[2] is sought. The starting log must therefore be the beginning of the
        // goal's.
        const Json& logged = isInventory ? Element(Member(goal.inputs, "inventory"),
                                                   std::ssize(Member(at.inputs, "inventory")))
                                         : Element(goal.choices, std::ssize(at.choices));
        const auto answer = std::find_if(entries.begin(), entries.end(), [&](const Json& entry) {
            return isInventory ? Member(entry, "value") == logged
                               : Member(entry, "choice") == Member(logged, "choice");
        });
        // Only shown entries were searched, so an answer whose condition fails is refused like one
        // that does not exist.
        if (answer == entries.end()) return std::nullopt;
        (isInventory ? at.inputs["inventory"] : at.choices).push_back(logged);
        // The answer is logged before this, because the conditions checked while skipping read the
        // logs. `entries` is a copy, so `answer` stays valid as the position moves.
        Act(*answer);
        SkipUnshown();
        return PriceOf(*answer);
    }

private:
    const Json& Sequence() const { return Element(chapter.at("sequences"), at.sequence - 1); }
    const Json& Plan() const { return Element(Member(Sequence(), "plans"), at.plan - 1); }
    const Json& Dialog() const { return Element(Member(Plan(), "dialogs"), at.dialog); }

    // An entry without a condition is shown. A "choice" condition holds only when its params equal
    // a whole logged choice.
    bool Holds(const Json& condition) const
    {
        const Json& params = Member(condition, "params");
        if (Member(condition, "type") == "compare") {
            return Compare(ToInt(Member(at.inputs, params.at("key"))), params.at("comparator"),
                           ToInt(params.at("value")));
        }
        if (Member(condition, "type") != "choice") return true;
        return std::find(at.choices.begin(), at.choices.end(), params) != at.choices.end();
    }

    Json ShownEntries() const
    {
        Json shown = Json::array();
        for (const Json& entry : Member(Dialog(), "display"))
            if (Holds(Member(entry, "condition"))) shown.push_back(entry);
        return shown;
    }

    // Carries over from dialog to plan to sequence: after the last dialog of the last plan in
    // sequence 1 comes sequence 2, plan 1, dialog 0. Past the last sequence the chapter is
    // completed.
    void Advance()
    {
        ++at.dialog;
        if (!Dialog().is_null()) return;
        at.dialog = 0;
        ++at.plan;
        if (!Plan().is_null()) return;
        at.plan = 1;
        ++at.sequence;
        if (Sequence().is_null()) at.completed = true;
    }

    /// A line with nothing to show is passed over free of charge.
    void SkipUnshown()
    {
        const auto isUnshown = [this] {
            const Json& type = Member(Dialog(), "type");
            const bool isLine = type == "me" || type == "narrative" || type == "actor";
            return Dialog().is_null() || (isLine && ShownEntries().empty());
        };
        while (!at.completed && isUnshown()) Advance();
    }

    // Runs the actions in their listed order. A "goto" into another chapter is ignored here, so
    // the position then advances as usual; after a jump it must not, or the target line would be
    // missed.
    void Act(const Json& entry)
    {
        bool jumped = false;
        for (const Json& click : Member(entry, "onclick")) {
            const Json& action = Member(click, "action");
            const Json& params = Member(click, "params");
            if (action == "store") Store(params);
            if (action == "end" && Member(params, "value") == "chapter") at.completed = true;
            if (action == "goto" && Member(params, "chapter") == chapter.at("slug")) {
                GoTo(params);
                jumped = true;
            }
        }
        if (!jumped && !at.completed) Advance();
    }

    void Store(const Json& params)
    {
        Json& variable = at.inputs[ToText(params.at("key"))];
        const Json& value = params.at("value");
        if (params.at("action") == "set") variable = value;
        // Added in 64 bits, so two ints cannot overflow. A missing variable counts as 0, and the
        // text "5" incremented by 2 becomes the number 7.
        if (params.at("action") == "increment") variable = std::int64_t{ToInt(variable)} + ToInt(value);
        if (params.at("action") == "decrement") variable = std::int64_t{ToInt(variable)} - ToInt(value);
    }

    // Lands on the last dialog whose type matches the actor, or on dialog 0 when none does.
    void GoTo(const Json& params)
    {
        at.sequence = ToInt(params.at("sequence"));
        at.plan = ToInt(params.at("plan"));
        at.dialog = 0;
        const Json& dialogs = Member(Plan(), "dialogs");
        for (int i = 0; i < std::ssize(dialogs); ++i)
            if (Member(dialogs[i], "type") == Member(params, "actor")) at.dialog = i;
    }

    const Json& chapter;
    Bookmark at;
};

} // namespace

std::optional<Journey> Replay(const Json& chapter, const Bookmark& from, const Bookmark& to)
{
    Reader reader(chapter, from);
    // Passing the goal through a Reader skips its unshown lines too; otherwise a bookmark on such
    // a line could never equal a position reached by stepping.
    const Bookmark goal = Reader(chapter, to).Position();
    Journey journey;
    while (!reader.HasReached(goal)) {
        if (reader.Position().completed || journey.steps == MAX_STEPS) return std::nullopt;
        const auto price = reader.StepTowards(goal);
        if (!price) return std::nullopt;
        ++journey.steps;
        journey.answerPrices += *price;
    }
    return journey;
}

// Sums all purchases of the entry: values "12" and 3 give 15.
int PriceOf(const Json& entry)
{
    int price = 0;
    for (const Json& click : Member(entry, "onclick"))
        if (Member(click, "action") == "purchase") price += ToInt(Member(Member(click, "params"), "value"));
    return price;
}

} // namespace DevServer
