/*
 * Strips typed text, checks a name and a password against an ordered list of rules, and can make
 * up a pair itself.
 */
#include "enterModule/views/login/normal/Credentials.h"

#include "libs/helpers/ZDStringHelper.h"
#include "platform/EventLoop.h"
#include "platform/Random.h"
#include "platform/SecureRandom.h"
#include "platform/display/TextField.h"

#include <QDateTime>

namespace kestu {
namespace {

constexpr int Shortest = 6;
constexpr int Longest = 50;

} // namespace

QString typedInto(const TextField& field) {
    return ZDStringHelper::trimAll(field.text());
}

const char* Credentials::fault(const std::optional<QString>& confirmation) const {
    // The order decides which key is returned: a name of 3 characters with an empty password gives
    // LOGIN_USERN_SHORT. Lengths of exactly 6 and 50 pass, and without a confirmation its rule
    // can't break.
    const std::pair<bool, const char*> rules[] = {
        {name.size() < Shortest, "LOGIN_USERN_SHORT"},
        {name.size() > Longest, "LOGIN_USERN_LONG"},
        {password.size() < Shortest, "LOGIN_PASSW_SHORT"},
        {password.size() > Longest, "LOGIN_PASSW_LONG"},
        {confirmation && *confirmation != password, "REGISTER_CHECK_PASSW"},
        {!ZDStringHelper::isNormalString(name), "LOGIN_USERN_FORMAT"},
        {!ZDStringHelper::isNormalString(password), "LOGIN_PASSW_FORMAT"},
    };
    for (const auto& [broken, key] : rules) {
        if (broken)
            return key;
    }
    return nullptr;
}

// On 5 March at 14:07:09 the name is a letter and 0305140709. Its 11 characters and the 6 digits
// are within the lengths that fault() accepts.
Credentials Credentials::madeUp() {
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(EventLoop::getInstance().wallClock());
    return {QChar('a' + Random::below(25)) + now.toString("MMddHHmmss"),
            toText(100'000 + SecureRandom::below(900'000))};
}

} // namespace kestu
