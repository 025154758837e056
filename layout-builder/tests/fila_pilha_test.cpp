// The queue and the stack: order, full and empty, and the stops that keep
// them within their slots.
#include "fila_pilha.h"

#include "call_in_child.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Removes items until FILAempty reports true and returns them in the order they came out.
std::vector<int> drain(fila* f)
{
    std::vector<int> items;
    while (!FILAempty(f))
        items.push_back(FILAremoveV(f));
    return items;
}

// FILAinit(n) gives 2n slots, so n = 3 holds six items, and FILAfull turns true only once the
// sixth is in.
TEST(fila, takes_2n_items_in_fifo_order_then_reports_full)
{
    fila* f = FILAinit(3);
    EXPECT_EQ(FILAempty(f), 1);
    for (int v = 1; v <= 6; ++v) {
        EXPECT_EQ(FILAfull(f), 0) << v;
        FILAinsertV(f, v);
        EXPECT_EQ(FILAempty(f), 0) << v;
    }
    EXPECT_EQ(FILAfull(f), 1);
    EXPECT_EQ(drain(f), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(FILAfull(f), 0);
    FILAdestroy(f);
}

// Four slots: after inserting 1 to 3 and removing two, the inserts 4, 5 and 6 land in slots 3, 0
// and 1.
TEST(fila, wraps_to_slot_0_in_both_directions_and_keeps_its_items)
{
    fila* f = FILAinit(2);  // 4 slots
    for (int v : {1, 2, 3})
        FILAinsertV(f, v);
    EXPECT_EQ(FILAremoveV(f), 1);
    EXPECT_EQ(FILAremoveV(f), 2);
    for (int v : {4, 5, 6})
        FILAinsertV(f, v);
    // Reads the slot array directly to show that the insert after slot 3 went to slot 0.
    EXPECT_EQ(f->vet[0], 5);  // the insertion after the last slot
    EXPECT_EQ(FILAfull(f), 1);
    EXPECT_EQ(FILAempty(f), 0);
    EXPECT_EQ(drain(f), (std::vector<int>{3, 4, 5, 6}));
    FILAdestroy(f);
}

// Filling and then draining every slot leaves the queue's ends in the same place as when full; the
// queue must still report empty and not full, and must take new items.
TEST(fila, is_empty_not_full_once_drained_after_filling_every_slot)
{
    fila* f = FILAinit(1);  // 2 slots
    FILAinsertV(f, 7);
    FILAinsertV(f, 8);
    EXPECT_EQ(drain(f), (std::vector<int>{7, 8}));
    EXPECT_EQ(FILAempty(f), 1);
    EXPECT_EQ(FILAfull(f), 0);
    FILAinsertV(f, 9);
    EXPECT_EQ(drain(f), (std::vector<int>{9}));
    FILAdestroy(f);
}

// topo holds the index of the top item and is -1 on an empty stack, so four pushes leave it at 3.
TEST(pilha, holds_2n_items_and_gives_them_back_in_lifo_order)
{
    pilha* p = PILHAinit(2);
    EXPECT_EQ(p->topo, -1);
    for (int v : {1, 2, 3, 4})
        PILHAinsertV(p, v);
    EXPECT_EQ(p->topo, 3);
    std::vector<int> items;
    while (p->topo >= 0)
        items.push_back(PILHAremoveV(p));
    EXPECT_EQ(items, (std::vector<int>{4, 3, 2, 1}));
    PILHAdestroy(p);
}

// Each entry gives a name, the code to run, the expected standard output and the expected standard
// error of the stop.
TEST(fila_pilha, misuse_and_bad_sizes_are_orderly_stops)
{
    const std::string failed = "stratoplot: check failed: ";
    // n must lie in 1 to INT_MAX / 2 so that the 2n slots fit in an int; 1073741824 is one past
    // INT_MAX / 2, which is 1073741823.
    expect_stops({
        {"insert into a full queue",
         [] {
             // Four slots, so the fifth insert is the one that stops.
             fila* f = FILAinit(2);
             for (int v = 0; v < 5; ++v)
                 FILAinsertV(f, v);
         },
         "", failed + "!FILAfull (f) (FILAinsertV on a queue of 4 slots)\n"},
        {"remove from a drained queue",
         [] {
             // The second removal finds the queue already drained.
             fila* f = FILAinit(2);
             FILAinsertV(f, 1);
             FILAremoveV(f);
             FILAremoveV(f);
         },
         "", failed + "!FILAempty (f) (FILAremoveV on a queue of 4 slots)\n"},
        {"push onto a full stack",
         [] {
             // Two slots, so the third push stops.
             pilha* p = PILHAinit(1);
             for (int v = 0; v < 3; ++v)
                 PILHAinsertV(p, v);
         },
         "", failed + "topo + 1 < cap (PILHAinsertV on a stack of 2 slots)\n"},
        {"pop from an empty stack", [] { PILHAremoveV(PILHAinit(1)); }, "",
         failed + "topo >= 0 (PILHAremoveV on a stack of 2 slots)\n"},
        {"queue of size 0", [] { FILAinit(0); }, "", failed + "0 < n && n <= INT_MAX / 2 (FILAinit (0))\n"},
        {"stack of negative size", [] { PILHAinit(-1); }, "", failed + "0 < n && n <= INT_MAX / 2 (PILHAinit (-1))\n"},
        {"queue whose slots would overflow", [] { FILAinit(1073741824); }, "",
         failed + "0 < n && n <= INT_MAX / 2 (FILAinit (1073741824))\n"},
    });
}

}  // namespace
