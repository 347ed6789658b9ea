// Every feature, in the order in which their hooks are called. `FEATURE(X)` names the function `makeX` of X.cpp.

FEATURE(Session)
FEATURE(Trade)
FEATURE(Tutorial)
FEATURE(Dungeon)
FEATURE(HangUp)
FEATURE(AvatarForms)
FEATURE(Bag)
FEATURE(Equipment)
FEATURE(Arena)
FEATURE(Plunder)
FEATURE(Heaven)
FEATURE(Inferno)
