#include "program_stops.h"
#include "rings.h"
#include "test_graphs.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

bool exists(const std::string& name)
{
    return access(name.c_str(), F_OK) == 0 || errno != ENOENT;
}

TEST(RingOutputDeathTest, TheFirstFailedFlushStopsTheSearchAndRemovesTheKindsFiles)
{
    // The rel file is the full device, reached through a link as a ring file's name would be;
    // the vis and per files are ordinary files of the same kind.
    char folder[] = "/tmp/cyclor-test-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string dir = folder;
    const std::string vis = dir + "/vis", rel = dir + "/rel", per = dir + "/per";
    ASSERT_EQ(symlink("/dev/full", rel.c_str()), 0);
    EXPECT_EXIT(
        {
            for (auto [stream, name] : {std::pair{&arq_out_1, vis}, {&arq_out_2, rel}, {&arq_out_3, per}})
                if (!stream->open(name))
                    std::exit(2);
            GRAPH g;
            ring_search(&g).begin_kind("A1C1");
            arq_out_2.append(std::string(1 << 21, 'F'));  // more than a buffer holds: written at once
            std::exit(0);
        },
        testing::ExitedWithCode(failure_status),
        literally("cyclor: write failed (" + rel + ": No space left on device)\n"));
    EXPECT_FALSE(exists(vis));
    EXPECT_FALSE(exists(rel));
    EXPECT_FALSE(exists(per));
    EXPECT_EQ(rmdir(folder), 0);
}

}  // namespace
