/*
 * Pairs packets built from field values with the bytes they should have on the wire, written out
 * by hand. For each pair, sample() encodes the packet at once and keeps a function that decodes
 * and encodes its type again, so packets of different types fit in one list. Requests are spelled
 * out as hex digits, while replies are put together from shared pieces such as ItemBytes and
 * PartnerBytes. A changed layout of a shared structure therefore needs one edit to its piece, and
 * it shows in all samples that contain it.
 */
#include "support/PacketSamples.h"

#include "commonModule/models/packets/Packets.h"
#include "support/Testing.h"

namespace kestu {
namespace {

/// The 32-bit numbers from `first` to `last`. The samples number their fields in wire order, so that no two are alike.
QByteArray i32(int first, int last) {
    QByteArray bytes;
    // Just the lowest byte is filled in, so the numbers must lie between 0 and 255: 256 would come
    // out as 00000000. i32(1, 2) gives 00000001 00000002.
    for (int number = first; number <= last; ++number)
        bytes += hex("000000") + static_cast<char>(number);
    return bytes;
}

// Also used for the 32-bit length before a list, where i32(0) is an empty list.
QByteArray i32(int number) {
    return i32(number, number);
}

// The texts "a", "b" and "悟空".
const QByteArray A = hex("0001 61");
const QByteArray B = hex("0001 62");
// The 16-bit length before a text counts UTF-8 bytes, not characters: these two characters take
// three bytes each, hence 0006.
const QByteArray Wukong = hex("0006 e6829f e7a9ba");

// Its address is stored in the sample, which is how the packet's type is still known after the
// samples have gone into one list.
template <class Packet>
QByteArray recode(const QByteArray& bytes) {
    Packet packet;
    // The bytes of this packet hold the cells of its rows but not their kinds, so the packet needs
    // its kindsOf before decoding starts. The answer here is the same for whatever number is
    // asked.
    if constexpr (std::same_as<Packet, SocketRecive53>)
        packet.kindsOf = [](int) { return std::vector{1, 3, 2}; };
    return encode(decode(bytes, packet));
}

template <class Packet>
PacketSample sample(const Packet& packet, const QByteArray& bytes) {
    return {bytes, encode(packet), recode<Packet>};
}

using Samples = std::vector<PacketSample>;

const SocketItemVO Item{.id = 1, .tpl = 2, .stat = 3, .count = 4, .base_att = {5, 6}, .rein_att = {-1, 7}};
// Both lists have a one-byte length of 02, but base_att holds 32-bit numbers and rein_att single
// signed bytes, so -1 is ff. The 00 between them matches nothing that Item sets.
const QByteArray ItemBytes = i32(1, 4) + hex("02") + i32(5, 6) + hex("00  02 ff 07");

const SocketPartnerVO Partner{.id = 1,
                              .tpl = 2,
                              .exp = 3,
                              .stat = 4,
                              .max_hp = 5,
                              .hp = 6,
                              .capacity = 7,
                              .awaken = 8,
                              .skills = {{.id = 9, .slot = 3}}};
// stat and a skill's slot take one byte each, the other numbers four. The i32(1) is the length of
// the skills.
const QByteArray PartnerBytes = i32(1, 3) + hex("04") + i32(5, 8) + i32(1) + i32(9) + hex("03");

void addPlayerState(Samples& all) {
    const SocketPlayerVO player{1, "a", 2, 3, 4, 5, 6, 7, 8, 9, "b", 10, 11, 12};
    const QByteArray playerBytes = i32(1) + A + i32(2, 9) + B + i32(10, 12);
    // The last seven numbers are a fixed group with no length before it, so the whole farm is
    // i32(1, 13).
    const SocketFarmVO farm{1, 2, 3, 4, 5, 6, {7, 8, 9, 10, 11, 12, 13}};
    const SocketMailVO mail{1, 2, "a", 3, "b", 4, 5, 6, 7};
    const QByteArray mailBytes = i32(1) + hex("02") + A + i32(3) + B + i32(4) + hex("05") + i32(6) + hex("07");

    all.push_back(sample(SocketRecive0{1, {2, 9, 10}, {3, 4, 5, 6, 7}, 8, 11}, hex("00") + i32(1, 11)));
    // The lists after the farm have 32-bit lengths. The second one is empty and leaves just
    // i32(0), which keeps the partners after it in place.
    all.push_back(sample(SocketRecive1{2, player, farm, {Item}, {}, {Partner}, {{1, 2}}, {{3, 4}}, {{5, 1}}, {mail}},
                         hex("01 02") + playerBytes + i32(1, 13) + i32(1) + ItemBytes + i32(0) + i32(1) + PartnerBytes +
                             hex("00000001 00000001 02  00000001 00000003 00000004  00000001 00000005 01") + i32(1) +
                             mailBytes));
    all.push_back(sample(SocketRecive3{{1, 2}}, hex("03") + i32(1, 2)));
    all.push_back(sample(SocketRecive8{Item}, hex("08") + ItemBytes));
    all.push_back(sample(SocketRecive17{Partner}, hex("11") + PartnerBytes));
    all.push_back(sample(SocketRecive18{{1, 2, 3, 4, {}, {5}}}, hex("12") + i32(1, 4) + hex("00 01 00000005 00")));
    all.push_back(sample(SocketRecive20{player}, hex("14") + playerBytes));
    all.push_back(sample(SocketRecive23{{1, 2}}, hex("17 00000001 02")));
    all.push_back(sample(SocketRecive24{mail}, hex("18") + mailBytes));
    all.push_back(sample(SocketRecive26{farm}, hex("1a") + i32(1, 13)));
    all.push_back(sample(SocketRecive47{1}, hex("2f 00000001")));
    all.push_back(sample(SocketRecive50{1, 2, 3, 4, {{{5, 6}, {7, 8}, {9, 10}, {11, 12}}}}, hex("32") + i32(1, 12)));
    // The first byte of a packet is its type number, here 200 as c8. The list's length of 2 takes
    // 32 bits, though the 1 before it takes a single byte.
    all.push_back(sample(SocketRecive200{1, {7, 8}}, hex("c8 01 00000002") + i32(7, 8)));
    all.push_back(sample(SocketRecive250{2, "悟空"}, hex("fa 02") + Wukong));
}

void addFights(Samples& all) {
    // Seats with nobody in them are still written, as zeros, so that the seats after them keep
    // their positions.
    const QByteArray emptySeats = i32(0).repeated(4);
    // The first step fills the first of five seats on one side and the last of five on the other,
    // which puts eight zeros between the two partners.
    const std::vector<SocketCombatStep> steps{
        SocketRecive10{{{{1, "a", 2, 3, 4, 5, "b"}, {6, "b", 7, 8, 9, 10, "a"}}},
                       {{{Partner}, {{{}, {}, {}, {}, Partner}}}}},
        SocketRecive11{{1, -1, 2, {{.id = 3, .c_hp = 4, .miss = true}, {.id = 5, .c_hp = 6, .crit = true}}}},
        SocketRecive13{},
        SocketRecive43{{1, 2, 1}},
        SocketRecive54{{3, 4}},
        SocketRecive12{{1, 2, 3, 4, 5, {Item}}}};
    // No count stands before the steps: 0a, the type of the first one, directly follows 701010100.
    // Each step starts with its own type byte, and 0d has nothing after it. In step 0b a target
    // starts with two flag bytes, and miss is written inverted: the missed target has 00 00, the
    // one with crit has 01 01.
    all.push_back(sample(SocketRecive14{{2, 701010100, steps}},
                         hex("0e 02 29c890b4  0a") + i32(1) + A + i32(2, 5) + B + i32(6) + B + i32(7, 10) + A +
                             PartnerBytes + emptySeats + emptySeats + PartnerBytes +
                             hex("0b 00000001 ffffffff 00000002 02  00 00") + i32(3, 4) + hex("01 01") + i32(5, 6) +
                             hex("0d  2b 00000001 00000002 01  36 00000003 00000004  0c 01") + i32(2, 5) + hex("01") +
                             ItemBytes));

    all.push_back(sample(SocketRecive22{{1, 2, 3, 4, 5, {{6, 7, "a", 8, 9, 10, 11, {{{12, 13}}}}}}},
                         hex("16") + i32(1, 4) + hex("05 01") + i32(6, 7) + A + i32(8, 13) + emptySeats + emptySeats));
    // Each place starts with a byte that tells whether someone is in it. The empty one is that 00
    // alone, with no fields after it.
    all.push_back(sample(SocketRecive27{1, {SocketOccupantVO{2, "a", 3, 4}, std::nullopt}},
                         hex("1b 00000001 02  01") + i32(2) + A + i32(3, 4) + hex("00")));
    all.push_back(sample(SocketRecive28{{1, 2, 3, 4}}, hex("1c") + i32(1, 4)));
    all.push_back(
        sample(SocketRecive29{{1, 2, "a", 3, 4, 5, 6, 7, {Item}, {{{8, 9}}}}},
               hex("1d") + i32(1, 2) + A + i32(3, 7) + i32(1) + ItemBytes + i32(8, 9) + emptySeats + emptySeats));
    // The item list belongs to the seat, so it comes right after its partner and before the zeros
    // of the empty seats.
    all.push_back(sample(SocketRecive48{9, {{{Partner, {Item}}}}},
                         hex("30") + i32(9) + PartnerBytes + i32(1) + ItemBytes + emptySeats + emptySeats));
    all.push_back(sample(SocketRecive55{1, 2, 3, 4}, hex("37 01") + i32(2, 3) + hex("04")));

    const SocketBoardVO board{1, 2, 3, 4, {{5, 6, "a", 7, 8, 9}}};
    const QByteArray boardBytes = i32(1, 3) + hex("04 00000001") + i32(5, 6) + A + i32(7, 9);
    // The same board goes into two packets, whose bytes differ in nothing but the type, 38 or 3c.
    all.push_back(sample(SocketRecive56{board}, hex("38") + boardBytes));
    all.push_back(sample(SocketRecive60{board}, hex("3c") + boardBytes));

    const std::vector<SocketInfernoTeamVO> party{{5, "a", 6, 7, 8, 9, 10}};
    const QByteArray partyBytes = i32(1) + i32(5) + A + i32(6, 10);
    all.push_back(sample(SocketRecive59{1, 2, 3, 4, party}, hex("3b 01 02") + i32(3, 4) + partyBytes));
    all.push_back(sample(SocketRecive62{party}, hex("3e") + partyBytes));
}

void addOtherPlayers(Samples& all) {
    // Negative numbers are in two's complement, so -2 fills its four bytes as fffffffe.
    all.push_back(sample(SocketRecive15{{-2, 1, "a", "b"}}, hex("0f fffffffe 00000001") + A + B));
    all.push_back(sample(SocketRecive40{"a"}, hex("28") + A));
    all.push_back(sample(SocketRecive41{{{"a", 1, 2, "b", 3, 4, 5}}},
                         hex("29 00000001") + A + hex("01") + i32(2) + B + i32(3, 4) + hex("05")));
    // The two groups of four, 10 to 17, have no length. The three lists after them do: in
    // "00000001 00000001" the first number is the length and the second is the entry's own first
    // field.
    all.push_back(sample(SocketRecive42{{1,
                                         "a",
                                         2,
                                         "b",
                                         3,
                                         4,
                                         5,
                                         6,
                                         7,
                                         8,
                                         9,
                                         {10, 11, 12, 13},
                                         {14, 15, 16, 17},
                                         {{1, "a", 2, 3, 4, 5, 6, 7}},
                                         {{1, "b", 2, 3, 4}},
                                         {{"a", 5}}}},
                         hex("2a") + i32(1) + A + hex("02") + B + i32(3, 4) + hex("05") + i32(6, 8) + hex("09") +
                             i32(10, 17) + hex("00000001 00000001") + A + i32(2) + hex("03") + i32(4, 7) +
                             hex("00000001 00000001") + B + i32(2, 4) + i32(1) + A + i32(5)));
    all.push_back(sample(
        SocketRecive49{{1, "a", 2, "b", 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, {{2, 3, "a", 4}}, {{5, "b", 6, 7}}, {}}},
        hex("31") + i32(1) + A + i32(2) + B + i32(3, 12) + hex("00000001 02") + i32(3) + A + i32(4) + i32(1) + i32(5) +
            B + i32(6, 7) + i32(0)));
    all.push_back(sample(SocketRecive65{"b"}, hex("41") + B));

    // It starts at 2 so that the length of a list with one entry runs on into its fields: i32(1,
    // 2) is the length 1 and then the relation's first number.
    const SocketRelationVO relation{2, "a", 3, 4, 5};
    all.push_back(sample(SocketRecive44{{{relation}}}, hex("2c") + i32(1, 2) + A + i32(3, 5)));
    all.push_back(sample(SocketRecive45{9, {{{relation, 6, 7}}}}, hex("2d") + i32(9) + i32(1, 2) + A + i32(3, 7)));
    all.push_back(sample(SocketRecive46{{{relation}}}, hex("2e") + i32(1, 2) + A + i32(3, 5)));
    // Of i32(1, 3), the 2 in the middle is the number of rows and the 3 is the first cell.
    all.push_back(sample(SocketRecive53{12, 1, {{3, "a"}, {4, "b"}}}, hex("35 0c") + i32(1, 3) + A + i32(4) + B));
}

void addShopsAndRewards(Samples& all) {
    all.push_back(sample(SocketRecive32{{{2, 3, 4}}}, hex("20") + i32(1, 4)));
    all.push_back(sample(SocketRecive33{{{{1, 2, 3, 4, 5, 6, 7, 8}}}}, hex("21") + i32(1, 8)));
    all.push_back(sample(SocketRecive34{{{{2, 3, 4}}}}, hex("22") + i32(1, 3) + hex("04")));
    // The values start at 3 because the list's length, 2, comes first in i32(2, 6).
    all.push_back(sample(SocketRecive35{{{3, 4}, {5, 6}}}, hex("23") + i32(2, 6)));
    all.push_back(sample(SocketRecive36{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}, hex("24") + i32(1, 12)));
    // Neither the eight numbers nor the four pairs have a length, so all eighteen numbers run on
    // without a break.
    all.push_back(sample(SocketRecive37{{1, 2, {3, 4, 5, 6, 7, 8, 9, 10}, {{{11, 12}, {13, 14}, {15, 16}, {17, 18}}}}},
                         hex("25") + i32(1, 18)));
    all.push_back(sample(SocketRecive38{1}, hex("26 00000001")));
    // All ten values take a single byte here, and -1 is ff.
    all.push_back(sample(SocketRecive39{{1, 0, -1, 2, 3, 4, 5, 6, 7, 8}}, hex("27 01 00 ff 02 03 04 05 06 07 08")));
    all.push_back(sample(SocketRecive58{SocketRecive58::Wheel, {3, 4}}, hex("3a 05") + i32(2, 4)));
    all.push_back(sample(SocketRecive61{1, 2, 3, 4}, hex("3d") + i32(1, 4)));
    all.push_back(sample(SocketRecive64{{1, 2, 3, 4, 5, 6}}, hex("40") + i32(1, 6)));
    all.push_back(sample(SocketRecive66{{1, 2, 3, 4, 5, 6, 7, 8}, 9}, hex("42") + i32(1, 9)));
    all.push_back(sample(SocketRecive67{1, 2, 3}, hex("43") + i32(1, 3)));
    // The four triples are a fixed group without a length, while {14} is a list, so i32(1) stands
    // between 13 and 14.
    all.push_back(sample(SocketRecive68{1, {{{2, 3, 4}, {5, 6, 7}, {8, 9, 10}, {11, 12, 13}}}, {14}, 15},
                         hex("44") + i32(1, 13) + i32(1) + i32(14, 15)));
}

} // namespace

std::vector<PacketSample> requestSamples() {
    Samples all;
    // The packet's type is deduced at each call, so one lambda serves all the requests.
    const auto add = [&](const auto& packet, const char* digits) { all.push_back(sample(packet, hex(digits))); };
    add(SocketSend0{}, "00");
    add(SocketSend1{"a", 103}, "01 0001 61 00000067");
    add(SocketSend2{"悟空"}, "02 0006 e6829f e7a9ba");
    // The second number is cut to its low byte: 300 is 12c in hex, and 2c is sent. Decoding cannot
    // bring 300 back, yet encoding the result again gives the same byte.
    add(SocketSend3{701010100, 300}, "03 29c890b4 2c");
    add(SocketSend6{SocketSend6::Compose, 1, 2}, "06 0000000c 00000001 00000002");
    // Three fields are set but four are sent; the one left unset goes out as zero.
    add(SocketSend7{1, 2, 3}, "07 00000001 00000002 00000003 00000000");
    add(SocketSend9{1}, "09 00000001");
    add(SocketSend15{SocketChatVO::World, "a"}, "0f ffffffff 0001 61");
    add(SocketSend16{1, -1}, "10 00000001 ff");
    // Lists in requests have a 16-bit length, here 0002, unlike the one-byte and 32-bit lengths in
    // the replies above.
    add(SocketSend18{SocketSend18::SellPart, {77, 3}}, "12 02 0002 0000004d 00000003");
    // The empty third list still sends its length, 0000.
    add(SocketSend19{1, {2}, {3}, {}}, "13 00000001 0001 00000002 0001 00000003 0000");
    add(SocketSend21{SocketSend21::Sell, 1, {2}, 3}, "15 0000000c 00000001 0001 00000002 00000003");
    add(SocketSend22{SocketSend22::ClaimPrize, 1}, "16 63 00000001");
    add(SocketSend23{1}, "17 00000001");
    add(SocketSend24{SocketSend24::MarkRead, 1}, "18 00 00000001");
    add(SocketSend25{1}, "19 00000001");
    add(SocketSend27{1}, "1b 00000001");
    add(SocketSend28{SocketSend28::Revenge, 1}, "1c 03 00000001");
    add(SocketSend30{SocketSend30::Train, 1234567, {1, 2}}, "1e 03 0012d687 0002 00000001 00000002");
    add(SocketSend32{SocketSend32::Claim, 2}, "20 01 00000002");
    add(SocketSend33{SocketSend33::ClaimOnlineTime, 4}, "21 03 00000004");
    add(SocketSend34{SocketSend34::HandIn, 2, 5}, "22 01 00000002 00000005");
    add(SocketSend35{{7}}, "23 0001 00000007");
    add(SocketSend36{9}, "24 09");
    add(SocketSend37{1}, "25 01");
    add(SocketSend39{}, "27");
    add(SocketSend40{SocketSend40::EncourageWithHorn, "a", {1}}, "28 10 0001 61 0001 00000001");
    add(SocketSend44{SocketSend44::RemoveEnemy, ""}, "2c 0c 0000");
    add(SocketSend47{SocketSend47::Advance}, "2f 01");
    add(SocketSend48{1}, "30 00000001");
    add(SocketSend50{SocketSend50::SetAutoSell, 3, 4, 5}, "32 02 00000003 00000004 00000005");
    add(SocketSend52{1}, "34 00000001");
    // A value above 127 fits into the one byte as an unsigned number: 210 is d2.
    add(SocketSend53{210}, "35 d2");
    add(SocketSend55{SocketSend55::ClaimReward}, "37 04");
    add(SocketSend57{SocketSend57::Upgrade, 1, 2}, "39 03 00000001 00000002");
    add(SocketSend59{SocketSend59::RefreshCandidates, {1}}, "3b 06 0001 00000001");
    add(SocketSend61{SocketSend61::FreeDrawPool2, 9}, "3d 0c 00000009");
    add(SocketSend63{1}, "3f 00000001");
    add(SocketSend64{SocketSend64::ShatterPartner, 2, 1}, "40 04 00000002 00000001");
    add(SocketSend66{SocketSend66::Spin, 5}, "42 02 00000005");
    // The tier is part of the operation byte itself, added to ClaimTier, rather than a field of
    // its own.
    add(SocketSend67{SocketSend67::ClaimTier + 1}, "43 0b");
    add(SocketSend68{4}, "44 04");
    return all;
}

// The samples come in the order of these four groups, not by type number, so a packet is found by
// its first byte and not by its index.
std::vector<PacketSample> replySamples() {
    Samples all;
    addPlayerState(all);
    addFights(all);
    addOtherPlayers(all);
    addShopsAndRewards(all);
    return all;
}

} // namespace kestu
