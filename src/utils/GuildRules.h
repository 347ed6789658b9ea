#pragma once

#include <array>
#include <cstdint>

/// The curves, limits and prices of guilds, on which the screens and the server agree.
namespace kestu::GuildRules {

inline constexpr int LongestName = 6;
inline constexpr int LongestNotice = 45;
inline constexpr int WarRounds = 6;
inline constexpr int OfferingSilver = 100'000;

/// The item that raises each renown to the next.
inline constexpr std::array<int, 3> Bowls = {105'002'034, 105'002'035, 105'002'013};

/// From 1, without a cap.
int level(int exp);
std::int64_t expOfLevel(int level);
int memberCap(int level);

/// From 0. It is also the beast's bonus in percent.
int beastLevel(int exp);
std::int64_t expOfBeastLevel(int level);

/// A day's offerings to one beast.
struct Offerings {
    std::int64_t silver = 0;
    std::int64_t souls = 0;

    static Offerings allowedAt(int renown) { return {renown + 1LL, 2LL * renown + 1}; }

    /// On the wire the silver offerings are the units digit.
    static Offerings of(int godUse) { return {godUse % 10, godUse / 10}; }
    int word() const { return static_cast<int>(souls * 10 + silver); }
};

/// In silver, after so many encouragements in a war.
std::int64_t encouragementPrice(int used);

} // namespace kestu::GuildRules
