// Memory running out at each allocation in turn: the node index and the Load end in order at every
// one. This program replaces the global operator new with one that fails when told to.
#include "load_command.h"
#include "node_index.h"
#include "panel_fixture.h"
#include "window_gml.h"

#include <GL/glui.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

// How memory runs out: after `succeeding` more allocations, for one allocation or for good.
struct memory_failure {
    long succeeding;
    bool once;
};

// The failure in force; `succeeding` is negative while none is.
memory_failure in_force = {-1, false};
// Allocations refused since the failure was put in force.
int refused = 0;

}  // namespace

// The blocks of this operator new come from malloc.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size)
{
    if (in_force.succeeding == 0) {
        ++refused;
        if (in_force.once)
            in_force.succeeding = -1;
        throw std::bad_alloc();
    }
    if (in_force.succeeding > 0)
        --in_force.succeeding;
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

namespace {

// Runs `run` under `failure`; true when an allocation was refused.
template <typename Run>
bool under(const memory_failure& failure, Run run)
{
    refused = 0;
    in_force = failure;
    run();
    in_force = {-1, false};
    return refused > 0;
}

// The index of numbers scattered (buckets) or close together (a table), under every failure: a
// build that runs out of memory leaves the index empty, and every lookup answers -1.
TEST(allocation_failure, a_node_index_is_whole_or_empty)
{
    const std::vector<std::vector<std::string>> label_sets = {{"5", "7", "6", "5"},
                                                              {"1", "1000000", "-3", "99999999", "7"}};
    for (const std::vector<std::string>& labels : label_sets) {
        node_index whole;
        whole.build(labels);
        for (bool once : {true, false})
            for (long succeeding = 0;; ++succeeding) {
                SCOPED_TRACE(std::to_string(succeeding) + (once ? " then one refused" : " then none"));
                node_index index;
                index.build({"42"});
                bool built = true;
                const bool ran_out = under({succeeding, once}, [&] {
                    try {
                        index.build(labels);
                    } catch (const std::bad_alloc&) {
                        built = false;
                    }
                });
                for (int number : {5, 6, 7, 1, 1000000, -3, 99999999, 42, 8})
                    EXPECT_EQ(index.find(number), built ? whole.find(number) : -1) << number;
                if (!ran_out)
                    break;
            }
    }
}

const char* const worked_example =
    "A1C1\n5 - 6\ns1 1 u 5 v 6\n0005 0003 0001 0004 0006 \n"
    "5 - 6\ns1 2 u 5 v 6\n0005 0003 0002 0004 0006 \n";

class load_under_memory_failure : public panel_test {
protected:
    void SetUp() override
    {
        panel_test::SetUp();
        curr_string = 0;
        dir.write("qxv-gml-s", drawing_gml(example_nodes(), example_edges()));
        dir.write("a1c1-vis-s", worked_example);
    }

    // Everything of the worked example loaded, or nothing at all.
    bool whole() const
    {
        return VR_draw != nullptr && VR_draw->size() == 2 && G_draw.num_nodes == 6 && size_list == 2 && axcx == 1
               && wedding == 0 && G_arrays.node_first.size() == 6;
    }
    bool empty() const
    {
        return VR_draw == nullptr && G_draw.num_nodes == 0 && G_draw.node_id.empty() && G_arrays.node_first.empty()
               && size_list == 0 && axcx == 0 && wedding == 0;
    }
};

// A Load under every failure, each allocation of it refused in turn: it ends whole, or with nothing
// loaded, no title, and a status line that says memory ran out; the Load after it loads whole.
TEST_F(load_under_memory_failure, every_allocation_refused_ends_the_load_in_order)
{
    const std::string loaded = "2 A1C1 rings loaded";
    for (bool once : {true, false})
        for (long succeeding = 0;; ++succeeding) {
            SCOPED_TRACE(std::to_string(succeeding) + (once ? " then one refused" : " then none"));
            bool ran_out = false;
            captured_stdout([&] { ran_out = under({succeeding, once}, [] { run_load(); }); });
            const std::string status = status_line->get_text();
            if (!ran_out) {
                EXPECT_TRUE(whole());
                EXPECT_EQ(status, loaded);
                break;
            }
            if (status == loaded) {
                EXPECT_TRUE(whole());
                EXPECT_TRUE(shows("-(u v)-[s1]"));
            } else {
                EXPECT_TRUE(empty());
                EXPECT_FALSE(shows("-(u v)-[s1]"));
                // One refusal leaves room to say how memory ran out; refusals for good, at least that it did.
                EXPECT_EQ(status.rfind(once ? "not enough memory to load the " : "", 0), 0u) << status;
                EXPECT_NE(status.find("memory"), std::string::npos) << status;
            }
            captured_stdout([] { run_load(); });
            EXPECT_TRUE(whole());
            EXPECT_EQ(status_line->get_text(), loaded);
            if (HasFailure())
                return;
        }
}

}  // namespace
