/*
 * Answers the requests that create, link, change and remove an account. Join finds or makes the
 * user of a device and hands out the token that the other endpoints are called with. The endpoints
 * change call.user and leave saving it to Api::Dispatch. Linking either adds an identity to that
 * user or, if the identity has an owner already, puts the owner in the user's place.
 */
#include "devserver/Endpoints.h"

#include "devserver/Secrets.h"

#include <QStringList>

namespace DevServer {
namespace {

constexpr int TOKEN_BYTES = 24;
constexpr qsizetype MIN_PASSWORD_LENGTH = 6;

// Gives ids 1 to 7, the positions in LOCALES counted from 1, and nothing for 0 or 8. Content::Text
// relies on that range.
std::optional<int> LanguageOf(const Json& body)
{
    const int id = ToInt(Member(body, "language_id"));
    return id >= 1 && id <= std::ssize(LOCALES) ? std::optional(id) : std::nullopt;
}

User NewUser(Call& call, const std::string& device)
{
    const Json& balances = call.content.Document("economy").at("startingBalances");
    User user;
    user.id = call.users.NewId();
    user.token = RandomHex(TOKEN_BYTES);
    user.devices = {device};
    user.username = "Reader " + std::to_string(user.id);
    user.softCurrency = balances.at("soft");
    user.hardCurrency = balances.at("hard");
    return user;
}

// Checks the shape only: one @ with something before it, a dot after it and no space. A second @
// splits the text into three parts and fails.
bool LooksLikeEmail(const QString& text)
{
    const QStringList halves = text.split('@');
    return halves.size() == 2 && !halves[0].isEmpty() && halves[1].contains('.') && !text.contains(' ');
}

/// Linking to an identity that has an account already is how a player gets it back on a new device.
void SwitchTo(Call& call, User account)
{
    // A repeated link finds the caller as the owner and changes nothing.
    if (account.id == call.user->id) return;
    // merge moves the guest's devices over, so the next Join from one of them finds this account.
    account.devices.merge(call.user->devices);
    account.languageId = call.user->languageId;
    // The guest stays on file without a device: a repeat of this request still carries its token.
    call.users.Save(*call.user);
    // From here on Dispatch saves the account and not the guest, so the guest had to be saved
    // first.
    call.user = std::move(account);
}

Reply Linked(const Call& call)
{
    return Success({{"message", {{"code", "ACCOUNT_LINKED"}, {"message", "The account is linked."}}},
                    {"data", {{"user", call.View().UserRecord()}, {"token", call.user->token}}}});
}

/// A development server has no provider to ask, so it takes the id at its word.
Reply LinkSocial(Call& call, std::string User::*field, const std::string& idKey, const std::string& nameKey)
{
    const std::string id = call.RequiredText(idKey);
    // The owner is looked for first, so a caller who has another id on file can still switch.
    // RequiredText has refused an empty id, which would match a user without one.
    if (auto owner = call.users.Find([&](const User& user) { return user.*field == id; })) {
        SwitchTo(call, *owner);
        return Linked(call);
    }
    User& user = *call.user;
    if (!(user.*field).empty()) throw Refusal{409, "ACCOUNT_ALREADY_LINKED"};
    user.*field = id;
    if (const std::string name = ToText(Member(call.body, nameKey)); !name.empty()) user.username = name;
    return Linked(call);
}

} // namespace

Reply Join(Call& call)
{
    const std::string device = call.RequiredText("udid");
    call.user = call.users.Find([&](const User& user) { return user.devices.contains(device); });
    if (!call.user) call.user = NewUser(call, device);
    call.user->languageId = LanguageOf(call.body).value_or(call.user->languageId);
    call.user->openStory = 0;

    // Comes after the language is set, so that the texts are filled in that language.
    Json payload = call.View().Fill(call.content.Document("app"));
    payload["token"] = call.user->token;
    // UserRecord names the first of the user's devices, which need not be the one that asks.
    payload["user"]["udid"] = device;
    return Success(std::move(payload));
}

Reply LinkEmail(Call& call)
{
    const QString typed = QString::fromStdString(ToText(Member(call.body, "email"))).trimmed().toLower();
    if (!LooksLikeEmail(typed)) throw Refusal{422, "ACCOUNT_EMAIL_INVALID"};
    const std::string email = typed.toStdString();
    const std::string password = ToText(Member(call.body, "password"));

    if (auto owner = call.users.Find([&](const User& user) { return user.email == email; })) {
        if (!PasswordMatches(password, owner->passwordHash)) throw Refusal{409, "ACCOUNT_PASSWORD_WRONG"};
        SwitchTo(call, *owner);
        return Linked(call);
    }
    if (!call.user->email.empty()) throw Refusal{409, "ACCOUNT_ALREADY_LINKED"};
    // Counts UTF-16 units and not bytes, so an accented letter such as é counts once. Only a new
    // password is held to this length; an owner's is just compared.
    if (QString::fromStdString(password).size() < MIN_PASSWORD_LENGTH)
        throw Refusal{422, "ACCOUNT_PASSWORD_SHORT"};
    call.user->email = email;
    call.user->passwordHash = HashPassword(password);
    return Linked(call);
}

Reply LinkFacebook(Call& call)
{
    return LinkSocial(call, &User::facebookId, "facebook_id", "username");
}

Reply LinkApple(Call& call)
{
    return LinkSocial(call, &User::appleId, "apple_id", "name");
}

Reply ChangeLanguage(Call& call)
{
    const auto language = LanguageOf(call.body);
    if (!language) throw Refusal{422, "UNKNOWN_LANGUAGE"};
    call.user->languageId = *language;
    return Success({{"user", call.View().UserRecord()}});
}

Reply RemoveAccount(Call& call)
{
    call.users.Remove(call.user->id);
    // Emptied so that Dispatch does not save the removed user again.
    call.user.reset();
    return Success();
}

} // namespace DevServer
