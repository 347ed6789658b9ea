#pragma once

// Every packet, for the few places that handle them all. A feature includes only its own topic.

#include "commonModule/models/packets/ChallengePackets.h"
#include "commonModule/models/packets/CombatPackets.h"
#include "commonModule/models/packets/DungeonPackets.h"
#include "commonModule/models/packets/FactionPackets.h"
#include "commonModule/models/packets/ItemPackets.h"
#include "commonModule/models/packets/PartnerPackets.h"
#include "commonModule/models/packets/RewardPackets.h"
#include "commonModule/models/packets/SessionPackets.h"
#include "commonModule/models/packets/ShopPackets.h"
#include "commonModule/models/packets/SocialPackets.h"
