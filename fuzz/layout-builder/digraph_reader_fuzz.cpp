// One reader of the descent digraph (DIGRAPH_READ, an expression of the
// input's file name `name`) on any text: it returns a digraph without loops
// or parallel arcs whose arc count is right, or stops the layout builder.
// With FIXED_INPUT_NAME the reader takes no name and reads that file of the
// working directory, which then leads to the input.
#include "expect.h"
#include "further_digraph.h"
#include "input_file.h"
#include "program_stop.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void expect_consistent(const digraph& g)
{
    long long arcs = 0;
    for (int v = 0; v < g.num_vertices; ++v) {
        const std::vector<int>& row = g.adj[v];
        for (size_t k = 0; k < row.size(); ++k) {
            FUZZ_EXPECT(0 <= row[k] && row[k] < g.num_vertices && row[k] != v);
            FUZZ_EXPECT(k == 0 || row[k - 1] < row[k]);
        }
        arcs += static_cast<long long>(row.size());
        FUZZ_EXPECT(find_id(&g, g.vertex_id[v]) <= v);
    }
    FUZZ_EXPECT(arcs == g.num_arcs);
}

#ifdef FIXED_INPUT_NAME
char folder[] = "/tmp/stratoplot-fuzz-XXXXXX";

void remove_folder()
{
    unlink(FIXED_INPUT_NAME);
    rmdir(folder);
}

// A folder of its own as working directory, whose file of that name leads to the input.
void link_fixed_name(const input_file& file)
{
    FUZZ_EXPECT(mkdtemp(folder) != nullptr && chdir(folder) == 0);
    FUZZ_EXPECT(symlink(file.name().c_str(), FIXED_INPUT_NAME) == 0);
    std::atexit(remove_folder);
}
#endif

input_file& input()
{
    static input_file file("society");
#ifdef FIXED_INPUT_NAME
    static const bool linked = (link_fixed_name(file), true);
    (void)linked;
#endif
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& name = input().hold(data, size);
    (void)name;

    digraph* g = nullptr;
    try {
        g = DIGRAPH_READ;
    } catch (const program_stop&) {
        return 0;
    }
    FUZZ_EXPECT(g != nullptr);
    expect_consistent(*g);
    DIGRAPHdestroy(g);
    return 0;
}
