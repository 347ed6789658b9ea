#pragma once

namespace kestu {

struct Context;

// Each feature's file in this folder maps its views to their mediators and its signals to their commands.

void wireGuide(Context& context);
void wireDungeons(Context& context);
void wireItems(Context& context);
void wireLinks(Context& context);
void wireChallenges(Context& context);
void wireSettings(Context& context);
void wireSocial(Context& context);
void wireCombat(Context& context);
void wireMain(Context& context);
void wireFaction(Context& context);
void wireShop(Context& context);
void wireRewards(Context& context);
void wirePartners(Context& context);
void wireFormations(Context& context);
void wirePets(Context& context);

} // namespace kestu
